#include "game/offline_earning_pop_up.h"
#include "sim/report.h"
#include "ui/kit/rui_master.h"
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
};

bool IsShown(const Manager::ObjectRef& panel) {
    return panel && panel->activeInHierarchy();
}

bool IsOfflineEarningShown(engine::World& world) {
    const auto* popUp = world.FindObjectOfType<Spindrel::OfflineEarningPopUp>(true);
    return popUp && popUp->gameObject().activeInHierarchy();
}

// The kit's menu panels and pop-ups in sight, by id; the play screen itself is no menu.
void AddKitMenus(engine::World& world, std::vector<std::string>& open) {
    for (const auto* element : world.FindObjectsOfType<Spindrel::UI::RUIMaster>(true)) {
        if (element->isMenu && element->myCanvasGroup && element->myCanvasGroup->alpha > 0) {
            open.push_back(element->Id);
        }
    }
}

}  // namespace

std::vector<std::string> OpenPanels(engine::World& world) {
    std::vector<std::string> open;
    if (const Manager* ui = world.FindObjectOfType<Manager>(true)) {
        for (const FieldPanel& panel : kFieldPanels) {
            if (IsShown(ui->*panel.field)) open.emplace_back(panel.name);
        }
    }
    if (IsOfflineEarningShown(world)) open.emplace_back("offlineEarning");
    AddKitMenus(world, open);
    return open;
}

}  // namespace sim
