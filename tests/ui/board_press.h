#pragma once

#include <gtest/gtest.h>

#include "board/outside_gear.h"
#include "board/selection_manager.h"
#include "engine/game_object.h"
#include "game/level_manager.h"
#include "game/score_manager.h"
#include "platform/headless_runner.h"

namespace UITests {

// Presses the first gear of the board and holds the pointer down for a few frames; true when
// the board took the press, picking the gear up or starting the tap boost. The gear then
// settles and the tap boost runs out.
inline bool PressReachesTheBoard(platform::HeadlessRunner& runner) {
    using namespace Spindrel::Managers;
    const ScoreManager& score = *ScoreManager::Instance;
    LevelManager& levels = *LevelManager::Instance();
    if (score.gears.empty()) {
        ADD_FAILURE() << "no gear on the board";
        return false;
    }
    const Spindrel::OutsideGear* gear = score.gears.front().Get();
    levels.isPressedScreen = false;
    EXPECT_TRUE(runner.PressAt(gear->gameObject().Path()));
    runner.Step(3);
    const bool isTaken = SelectionManager::Instance()->holdingObject || levels.isPressedScreen;
    runner.Release();
    runner.Step(60);
    return isTaken;
}

}  // namespace UITests
