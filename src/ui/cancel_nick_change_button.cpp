/*
 * Resets the name entry and closes the name pop-up through the UI manager when the button on the
 * same object is pressed.
 */
#include "ui/cancel_nick_change_button.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "ui/buttons/press_listener.h"
#include "ui/ui_manager.h"

namespace Spindrel::UI {

void CancelNickChangeButton::Load(const engine::TemplateReader& values) {
    // The values go into the nested entry, using the field list NickEntry itself provides.
    engine::LoadFields(values, entry, NickEntry::Fields());
}

void CancelNickChangeButton::Awake() {
    ListenForPress(*this, &CancelNickChangeButton::OnPress);
}

void CancelNickChangeButton::OnPress() {
    entry.Reset();
    if (Managers::UIManager* ui = Managers::UIManager::Instance.Get()) {
        ui->ChangeActivityOfChangeNamePopUp(false);
    }
}

}  // namespace Spindrel::UI

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::CancelNickChangeButton)
