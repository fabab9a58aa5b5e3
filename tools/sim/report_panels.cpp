#include "game/offline_earning_pop_up.h"
#include "sim/report.h"
#include "ui/ui_manager.h"

namespace sim {
namespace {

using Manager = Spindrel::Managers::UIManager;

// A panel that a UIManager field holds, under its name in the report.
struct FieldPanel {
    const char* name;
    Manager::ObjectRef Manager::*field;
};

// The panel kit and the pop-ups add a line each here.
const FieldPanel kFieldPanels[] = {
    {"upgradeMenu", &Manager::upMenu},
    {"buyParent", &Manager::buyParent},  // the tutorial's instructions
    {"clickParent", &Manager::clickParent},
    {"mergeParent", &Manager::mergeParent},
    {"changeNamePopUp", &Manager::changeNamePopUp},
    {"settings", &Manager::settingsParent},
};

bool IsShown(const Manager::ObjectRef& panel) {
    return panel && panel->activeInHierarchy();
}

bool IsOfflineEarningShown(engine::World& world) {
    const auto* popUp = world.FindObjectOfType<Spindrel::OfflineEarningPopUp>(true);
    return popUp && popUp->gameObject().activeInHierarchy();
}

}  // namespace

std::vector<std::string> OpenPanels(engine::World& world) {
    std::vector<std::string> open;
    const Manager* ui = world.FindObjectOfType<Manager>(true);
    if (ui) {
        for (const FieldPanel& panel : kFieldPanels) {
            if (IsShown(ui->*panel.field)) open.emplace_back(panel.name);
        }
    }
    if (IsOfflineEarningShown(world)) open.emplace_back("offlineEarning");
    if (ui && ui->IsLeaderBoardShown()) open.emplace_back("leaderBoard");
    return open;
}

}  // namespace sim
