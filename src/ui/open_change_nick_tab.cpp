/*
 * Opens the name pop-up through the UIManager, then resets the entry held by the pop-up's
 * CancelNickChangeButton; without a manager a press does nothing.
 */
#include "ui/open_change_nick_tab.h"

#include "engine/assets/component_registry.h"
#include "engine/game_object.h"
#include "ui/buttons/press_listener.h"
#include "ui/cancel_nick_change_button.h"
#include "ui/ui_manager.h"

namespace Spindrel::UI {

void OpenChangeNickTab::Awake() {
    ListenForPress(*this, &OpenChangeNickTab::OnPress);
}

void OpenChangeNickTab::OnPress() {
    Managers::UIManager* ui = Managers::UIManager::Instance.Get();
    if (!ui) return;
    ui->ChangeActivityOfChangeNamePopUp(true);
    engine::GameObject* popUp = ui->changeNamePopUp.Get();
    const auto* cancel =
        popUp ? popUp->GetComponentInChildren<CancelNickChangeButton>(true) : nullptr;
    // A pop-up without that button still opens, only with its entry left as it was.
    if (cancel) cancel->entry.Reset();
}

}  // namespace Spindrel::UI

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::OpenChangeNickTab)
