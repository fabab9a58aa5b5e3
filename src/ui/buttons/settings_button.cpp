/*
 * Wires the button on the same object to the UI manager, so that each press toggles the settings;
 * with no manager the press does nothing.
 */
#include "ui/buttons/settings_button.h"

#include "engine/assets/component_registry.h"
#include "ui/buttons/press_listener.h"
#include "ui/ui_manager.h"

namespace Spindrel::UI {

void SettingsButton::Awake() {
    ListenForPress(*this, &SettingsButton::OnPress);
}

void SettingsButton::OnPress() {
    if (Managers::UIManager* ui = Managers::UIManager::Instance.Get()) {
        ui->ChangeVisibilityOfSettings();
    }
}

}  // namespace Spindrel::UI

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::SettingsButton)
