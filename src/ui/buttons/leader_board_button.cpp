/*
 * Wires the button on the same object to the UI manager, so that each press toggles the
 * leaderboard; with no manager the press does nothing.
 */
#include "ui/buttons/leader_board_button.h"

#include "engine/assets/component_registry.h"
#include "ui/buttons/press_listener.h"
#include "ui/ui_manager.h"

namespace Spindrel::UI {

void LeaderBoardButton::Awake() {
    ListenForPress(*this, &LeaderBoardButton::OnPress);
}

void LeaderBoardButton::OnPress() {
    if (Managers::UIManager* ui = Managers::UIManager::Instance.Get()) {
        ui->ChangeVisibilityOfLeaderBoard();
    }
}

}  // namespace Spindrel::UI

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::LeaderBoardButton)
