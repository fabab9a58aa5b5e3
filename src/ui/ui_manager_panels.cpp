/*
 * Opens and closes the settings, leaderboard and rename panels and fills in what they show.
 * Settings and the leaderboard are toggles that read their present state from the scene, the
 * active flag for one and the x position for the other, so there is no separate flag to keep in
 * step. Both report opening and closing to the level manager; the rename pop-up does not.
 */
#include <string>
#include <string_view>

#include "engine/assets/fields.h"
#include "engine/game_object.h"
#include "game/level_manager.h"
#include "ui/leader_board_manager.h"
#include "ui/ui_manager.h"

namespace Spindrel::Managers {
namespace {

constexpr float kShownX = 0;
constexpr float kHiddenX = 10000;
constexpr float kRowHeight = 105;  // the list is moved by whole rows to the player's

void SetInMenu(const engine::GameObject& panel, bool isInMenu) {
    if (isInMenu) {
        LevelManager::OpenPanel(panel);
    } else {
        LevelManager::ClosePanel(panel);
    }
}

void RefillBoard() {
    if (LeaderBoardManager* board = LeaderBoardManager::Instance()) {
        board->UpdateLeaderBoardButtonClick();
    }
}

}  // namespace

std::span<const engine::Field<UIManager>> UIManager::PanelFields() {
    using F = engine::Fields<UIManager>;
    static constexpr engine::Field<UIManager> kFields[] = {
        F::Value<&UIManager::audioToggle>("audioToggle"),
        F::Value<&UIManager::vibrationToggle>("vibrationToggle"),
        F::Value<&UIManager::leaderBoardParent>("leaderBoardParent"),
        F::Value<&UIManager::leaderBoardContent>("leaderBoardContent"),
        F::Value<&UIManager::leaderBoardButton>("leaderBoardButton"),
        F::Value<&UIManager::leaderBoardButtonRankText>("leaderBoardButtonRankText"),
        F::Value<&UIManager::changeNamePopUp>("changeNamePopUp"),
        F::Value<&UIManager::changeNameTabPlayerName>("changeNameTabPlayerName"),
    };
    return kFields;
}

void UIManager::ChangeVisibilityOfSettings() {
    engine::GameObject* panel = settingsParent.Get();
    if (!panel) return;
    if (!panel->activeSelf()) {
        SetInMenu(*panel, true);
        panel->SetActive(true);
    } else {
        SetInMenu(*panel, false);
        panel->SetActive(false);
    }
}

void UIManager::AssignToggleValues() {
    const LevelManager* levelManager = LevelManager::Instance();
    if (!levelManager) return;
    if (engine::Toggle* toggle = audioToggle.Get()) {
        // Set without notifying, so that showing a stored setting does not count as the player
        // changing it.
        toggle->SetIsOnWithoutNotify(levelManager->isAudio);
    }
    if (engine::Toggle* toggle = vibrationToggle.Get()) {
        toggle->SetIsOnWithoutNotify(levelManager->isVibration);
    }
}

// The exact comparison works because opening assigns this very constant. A board placed at another
// x in the scene counts as hidden, and so does a missing one.
bool UIManager::IsLeaderBoardShown() const {
    const engine::GameObject* board = leaderBoardParent.Get();
    return board && board->transform().localPosition.x == kShownX;
}

void UIManager::ChangeVisibilityOfLeaderBoard() {
    engine::GameObject* board = leaderBoardParent.Get();
    if (!board) return;
    // A reference, so the assignments to its x below move the board itself.
    engine::Vec3& at = board->transform().localPosition;
    if (!IsLeaderBoardShown()) {
        SetInMenu(*board, true);
        const LeaderBoardManager* manager = LeaderBoardManager::Instance();
        const float row = manager ? static_cast<float>(manager->playerPos) : 0;
        if (engine::RectTransform* list = leaderBoardContent.Get()) {
            // Only y changes. Row 4 gives 105 × 4 + 105 = 525; without a leaderboard manager the
            // row is 0 and y is 105.
            list->SetAnchoredPosition({list->anchoredPosition().x, kRowHeight * row + kRowHeight});
        }
        // Refilled while the board is still off to the side, before the move that shows it.
        RefillBoard();
        at.x = kShownX;
    } else {
        at.x = kHiddenX;
        SetInMenu(*board, false);
    }
}

void UIManager::UpdatePlayerRankOnLeaderBoardRankButton(int32_t value) {
    if (engine::Label* label = leaderBoardButtonRankText.Get()) {
        label->text = "#" + std::to_string(value);
    }
}

void UIManager::ChangeActivityOfChangeNamePopUp(bool value) {
    if (engine::GameObject* popUp = changeNamePopUp.Get()) popUp->SetActive(value);
    engine::Label* shown = changeNameTabPlayerName.Get();
    if (shown && shown->text != playerName) shown->text = playerName;
    // Runs on hiding as well as on showing.
    RefillBoard();
}

}  // namespace Spindrel::Managers
