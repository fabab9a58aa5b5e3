#include "game/offline_earning_pop_up.h"
#include "sim/report.h"
#include "ui/ui_manager.h"

namespace sim {
namespace {

using Manager = Spindrel::Managers::UIManager;

// One panel or pop-up of the game, and whether it is shown.
struct Panel {
    const char* name;
    bool (*isShown)(engine::World& world);
};

const Manager* FindManager(engine::World& world) {
    return world.FindObjectOfType<Manager>(true);
}

bool IsShown(const Manager::ObjectRef& panel) {
    return panel && panel->activeInHierarchy();
}

// The panel kit and the pop-ups add a line each here.
const std::vector<Panel>& Panels() {
    static const std::vector<Panel> panels = {
        {"upgradeMenu",
         [](engine::World& world) {
             const Manager* ui = FindManager(world);
             return ui && IsShown(ui->upMenu);
         }},
        {"offlineEarning",
         [](engine::World& world) {
             const auto* popUp = world.FindObjectOfType<Spindrel::OfflineEarningPopUp>(true);
             return popUp && popUp->gameObject().activeInHierarchy();
         }},
    };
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
