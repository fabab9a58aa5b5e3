/*
 * Makes the claim and close buttons shut the upgrade menu, through one listener that each adds on
 * waking.
 */
#include "ui/upgrade_menu_buttons.h"

#include "engine/assets/component_registry.h"
#include "engine/ui/button.h"
#include "ui/ui_manager.h"

namespace Spindrel::UI {
namespace {

void CloseMenuOnPress(engine::Component& owner) {
    auto* button = owner.GetComponent<engine::Button>();
    if (!button) return;
    button->AddListener([] {
        // Looked up at press time, so a button may wake before the manager exists.
        if (Managers::UIManager* ui = Managers::UIManager::Instance.Get()) ui->CloseUpMenu();
    });
}

}  // namespace

void ClaimButton::Awake() {
    CloseMenuOnPress(*this);
}

void CloseButton::Awake() {
    CloseMenuOnPress(*this);
}

}  // namespace Spindrel::UI

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::ClaimButton)
SPINDREL_REGISTER_COMPONENT(Spindrel::UI::CloseButton)
