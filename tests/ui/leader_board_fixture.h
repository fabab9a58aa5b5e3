/*
 * Shared base for the leader board tests. It holds the scene paths of the board's buttons and of
 * its name pop-up, and a game class that starts play, waits for the board to fill and reads the
 * result back. Tests use the live singletons through Board and Levels, so these are valid only
 * once the game has started.
 */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buttons_fixture.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "game/level_manager.h"
#include "ui/leader_board_manager.h"
#include "ui/leader_board_member.h"

namespace LeaderBoardTests {

inline constexpr const char* kRankButton = "Canvas/TopButtons/LeaderBoardButton";
inline constexpr const char* kCloseButton = "Canvas/LeaderBoard/Panel/CloseButton";
inline constexpr const char* kSaveButton = "Canvas/LeaderBoard/ChangeNamePopUp/Panel/SaveButton";
inline constexpr const char* kCancelButton =
    "Canvas/LeaderBoard/ChangeNamePopUp/Panel/CancelButton";
inline constexpr const char* kNameField = "Canvas/LeaderBoard/ChangeNamePopUp/Panel/NameField";
inline constexpr const char* kWrongEntry = "Canvas/LeaderBoard/ChangeNamePopUp/Panel/WrongEntry";

// One row as the player reads it.
struct Row {
    std::string name;
    std::string money;
    bool isPlayer = false;
    friend bool operator==(const Row&, const Row&) = default;
};

// The real game after the tutorial, with the board filled (its first fill waits 0.1 s).
class LeaderBoardGame : public ButtonTests::ButtonsGame {
protected:
    // Anything the game must load, such as a saved name or level, has to be in prefs before this
    // call.
    void StartFilled() {
        StartGame();
        runner.StepSeconds(0.2);
    }

    static Spindrel::Managers::LeaderBoardManager& Board() {
        return *Spindrel::Managers::LeaderBoardManager::Instance();
    }
    static Spindrel::Managers::LevelManager& Levels() {
        return *Spindrel::Managers::LevelManager::Instance();
    }

    // Copies the texts out, so a list taken earlier can still be compared after the board has made
    // new sums.
    static std::vector<Row> Rows() {
        std::vector<Row> rows;
        for (const auto& handle : Board().members) {
            const Spindrel::LeaderBoardMember& member = *handle;
            rows.push_back({member.nickText->text, member.moneyText->text, member.IsPlayerRow()});
        }
        return rows;
    }

    std::string RankLabel() { return Display().leaderBoardButtonRankText->text; }
    bool IsPopUpShown() { return Display().changeNamePopUp->activeInHierarchy(); }

    // The icon tapped belongs to the player's own row, so the board must already be open and
    // filled.
    void OpenPopUp() {
        const int32_t row = Board().playerPos;
        Tap(Board().members[static_cast<std::size_t>(row)]->changeNameIcon->Path().c_str());
        ASSERT_TRUE(IsPopUpShown());
    }
};

}  // namespace LeaderBoardTests
