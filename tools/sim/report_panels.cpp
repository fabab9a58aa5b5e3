#include "game/offline_earning_pop_up.h"
#include "sim/report.h"
#include "ui/auto_clicker_offer_pop_up.h"
#include "ui/gear_offer_pop_up.h"
#include "ui/income_offer_pop_up.h"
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
    {"changeNamePopUp", &Manager::changeNamePopUp},
    {"settings", &Manager::settingsParent},
};

// A pop-up known by the component on its claim button, which shows only while the pop-up does.
struct PopUpPanel {
    const char* name;
    const engine::Component* (*find)(engine::World& world, const Manager* ui);
};

template <auto Field>
const engine::Component* ManagerPopUp(engine::World&, const Manager* ui) {
    return ui ? (ui->*Field).Get() : nullptr;
}

const engine::Component* FindOfflineEarningPopUp(engine::World& world, const Manager*) {
    return world.FindObjectOfType<Spindrel::OfflineEarningPopUp>(true);
}

const PopUpPanel kPopUps[] = {
    {"incomeOffer", &ManagerPopUp<&Manager::incomeOfferPopUpSc>},
    {"autoClickerOffer", &ManagerPopUp<&Manager::autoClickerOfferPopUpSc>},
    {"gearOffer", &ManagerPopUp<&Manager::gearOfferPopUpSc>},
    {"offlineEarning", &FindOfflineEarningPopUp},
};

bool IsShown(const Manager::ObjectRef& panel) {
    return panel && panel->activeInHierarchy();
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
    const Manager* ui = world.FindObjectOfType<Manager>(true);
    if (ui) {
        for (const FieldPanel& panel : kFieldPanels) {
            if (IsShown(ui->*panel.field)) open.emplace_back(panel.name);
        }
    }
    for (const PopUpPanel& popUp : kPopUps) {
        const engine::Component* claim = popUp.find(world, ui);
        if (claim && claim->gameObject().activeInHierarchy()) open.emplace_back(popUp.name);
    }
    AddKitMenus(world, open);
    if (ui && ui->IsLeaderBoardShown()) open.emplace_back("leaderBoard");
    return open;
}

}  // namespace sim
