#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "board/outside_gear.h"
#include "board/selection_manager.h"
#include "board/slot_lookup.h"
#include "config/ab_manager.h"
#include "engine/game_object.h"
#include "game/game_fixture.h"
#include "game/level_helper.h"
#include "game/level_manager.h"
#include "game/score_manager.h"

namespace BoardTests {

// The real game with a saved board, played with the pointer: presses on gears, drags to
// points of the board and releases there.
class SelectionTest : public GameTests::GameTest {
public:
    using SavedBoard = std::vector<std::pair<std::string, int>>;

protected:
    static constexpr double kSettleSeconds = 1;  // a move home or into a slot, and the snapshot

    // Saves the board and the gear counts it implies, then starts the game.
    void StartWithBoard(const SavedBoard& board, bool isNewControl = false,
                        bool isPiggyScene = false) {
        std::vector<int> counts(30);
        for (const auto& [key, level] : board) {
            prefs.SetInt(key, level);
            ++counts[static_cast<std::size_t>(level - 1)];
        }
        for (std::size_t i = 0; i < counts.size(); ++i) {
            prefs.SetInt("gearsPerLevel_count" + std::to_string(i), counts[i]);
        }
        remote.Set("isNewControl", isNewControl);
        remote.Set("isPiggyScene", isPiggyScene);
        StartGame();
    }

    Spindrel::LevelHelper& Level() { return *Spindrel::LevelHelper::Instance(); }
    Spindrel::Managers::ScoreManager& Score() {
        return *Spindrel::Managers::ScoreManager::Instance.Get();
    }
    Spindrel::Managers::LevelManager& Levels() {
        return *Spindrel::Managers::LevelManager::Instance();
    }
    Spindrel::Managers::SelectionManager& Selection() {
        return *Spindrel::Managers::SelectionManager::Instance();
    }

    engine::GameObject& WaitingSlot(std::size_t i) {
        return Level().gearPlaceParents.at(i)->gameObject();
    }
    engine::GameObject& InGameSlot(std::size_t i) { return *Level().gearParents.at(i)->parent(); }
    Spindrel::OutsideGear* GearIn(engine::GameObject& slot) { return Spindrel::GearUnder(slot); }

    engine::Vec2 ScreenOf(const engine::GameObject& object) {
        engine::Vec2 at;
        EXPECT_TRUE(platform::HeadlessRunner::ScreenPointOf(object, at)) << object.name;
        return at;
    }

    // Presses on the gear and holds it over `boardPoint`, stepping until it has followed.
    void HoldOver(const Spindrel::OutsideGear& gear, engine::Vec3 boardPoint) {
        runner.Press(ScreenOf(gear.gameObject()));
        runner.Step();
        MoveHeldOver(boardPoint);
    }

    void MoveHeldOver(engine::Vec3 boardPoint) {
        engine::Vec2 aim;
        ASSERT_TRUE(Selection().PointerToHoldOver(boardPoint, aim));
        runner.Move(aim);
        runner.Step();
    }

    void ReleaseAndSettle() {
        runner.Release();
        runner.Step();
        runner.StepSeconds(kSettleSeconds);
    }

    void Drag(const Spindrel::OutsideGear& gear, engine::Vec3 boardPoint) {
        HoldOver(gear, boardPoint);
        ReleaseAndSettle();
    }

    // The gear sits at rest in the slot's holder, alone.
    void ExpectAtRestIn(const Spindrel::OutsideGear& gear, engine::GameObject& slot) {
        engine::GameObject* holder = Spindrel::HolderOf(slot);
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(gear.gameObject().parent(), holder) << slot.name;
        EXPECT_EQ(holder->childCount(), 1u) << slot.name;
        const engine::Vec3 local = gear.transform().localPosition;
        EXPECT_NEAR(local.Length(), 0, 1e-4) << slot.name;
    }
};

}  // namespace BoardTests
