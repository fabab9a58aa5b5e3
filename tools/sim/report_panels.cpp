#include "sim/report.h"

namespace sim {
namespace {

// One panel or pop-up of the game, and whether it is shown.
struct Panel {
    const char* name;
    bool (*isShown)(engine::World& world);
};

// The panel kit and the pop-ups add a line each here.
const std::vector<Panel>& Panels() {
    static const std::vector<Panel> panels;
    return panels;
}

}  // namespace

std::vector<std::string> OpenPanels(engine::World& world) {
    std::vector<std::string> open;
    for (const Panel& panel : Panels()) {
        if (panel.isShown(world)) open.emplace_back(panel.name);
    }
    return open;
}

}  // namespace sim
