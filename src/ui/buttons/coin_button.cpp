/*
 * Adds the gift to the wallet and then refreshes the UI.
 */
#include "ui/buttons/coin_button.h"

#include "engine/assets/component_registry.h"
#include "game/score_manager.h"
#include "ui/ui_manager.h"

namespace Spindrel::UI {

void CoinButton::DoAction() {
    Managers::ScoreManager* score = Managers::ScoreManager::Instance.Get();
    if (!score) return;
    // Added before the UI calls, so that they run with the new balance; the gift lands even
    // without a UI manager.
    score->money += kGift;
    if (Managers::UIManager* ui = Managers::UIManager::Instance.Get()) {
        ui->UpdateMoneyText();
        ui->UpdateIncrementals();
        ui->ChangeButtonsActivities();
    }
}

}  // namespace Spindrel::UI

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::CoinButton)
