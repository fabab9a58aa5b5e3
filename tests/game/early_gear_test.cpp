/*
 * Covers a gear given in the short gap between the making of the level root and the return of the
 * saved board. Each case seeds the waiting slots, steps into that gap, gives a gear and checks
 * that the slots match the saved ones and that the score manager's counts agree with the gears in
 * the world. The same give is repeated once the board is back and must then change the slots,
 * which shows that it was the timing that held back the first one.
 */
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/gear_place.h"
#include "board/outside_gear.h"
#include "engine/game_object.h"
#include "game/level_helper.h"
#include "game/score_manager.h"
#include "game_fixture.h"

namespace GameTests {
namespace {

using Spindrel::GearPlace;
using Spindrel::OutsideGear;
using Spindrel::Managers::ScoreManager;

constexpr int kBoardOne = 1;

// `give` is called twice per case, first too early and then after the board is back. PrintTo makes
// gtest show the case name in place of the raw bytes of the struct.
struct EarlyGearCase {
    const char* name;
    std::vector<int> savedWaiting;  // levels of board one's waiting slots, 0 for empty
    std::function<void(ScoreManager&)> give;
    friend void PrintTo(const EarlyGearCase& c, std::ostream* os) { *os << c.name; }
};

// A press that lands in the frame after the level root is made, before it has put the saved
// board back (a long frame at a low frame rate makes this likely).
class EarlyGearTest : public GameTest, public ::testing::WithParamInterface<EarlyGearCase> {
protected:
    // Writes the slots together with counts that agree with them, since the test compares both
    // with the world later. Levels start at 1 and entries at 0, so {2, 0, 3} raises entries 1 and
    // 2; a level above 30 would fall outside the table.
    void SaveWaiting(const std::vector<int>& levels) {
        std::vector<int> counts(30, 0);
        for (std::size_t i = 0; i < levels.size(); ++i) {
            prefs.SetInt("gearLevelsPerPlace" + std::to_string(i), levels[i]);
            if (levels[i] > 0) ++counts[static_cast<std::size_t>(levels[i] - 1)];
        }
        for (std::size_t i = 0; i < counts.size(); ++i) {
            prefs.SetInt("gearsPerLevel_count" + std::to_string(i), counts[i]);
        }
    }

    // Boots and steps only the frame in which the level manager makes the level root.
    void StartUntilLevelRootIsMade() {
        // Follows StartGame() but steps one frame after the splash where StartGame() steps two,
        // which leaves the saved board not yet restored.
        ASSERT_EQ(host.Boot(), "");
        for (double waited = 0; SceneName() == "Splash"; waited += runner.frameTime()) {
            ASSERT_LT(waited, kMaxSplashSeconds) << "the splash never ended";
            runner.Step();
        }
        runner.Step();
        ASSERT_NE(ScoreManager::LevelRoot(), nullptr);
    }

    std::vector<int> WaitingLevels() const {
        std::vector<int> levels;
        for (const engine::Handle<GearPlace>& place : ScoreManager::LevelRoot()->gearPlaceParents) {
            const engine::GameObject* holder = place->gearParent.Get();
            // Only the first child is read below, so a second gear in the slot would otherwise go
            // unnoticed.
            EXPECT_LE(holder->childCount(), 1u) << "a slot holds two gears";
            const OutsideGear* gear =
                holder->childCount() ? holder->GetChild(0)->GetComponent<OutsideGear>() : nullptr;
            levels.push_back(gear ? gear->level : 0);
        }
        return levels;
    }

    std::vector<int> LevelsOnBoard() const {
        std::vector<int> counts(ScoreManager::Instance->gearsPerLevel.size(), 0);
        // Counts the gear objects themselves, so the result is independent of the score manager's
        // own bookkeeping that it is compared with.
        for (const OutsideGear* gear : world.FindObjectsOfType<OutsideGear>()) {
            ++counts.at(static_cast<std::size_t>(gear->level - 1));
        }
        return counts;
    }
};

TEST_P(EarlyGearTest, TheSavedBoardComesBackAloneAndEveryGearIsCounted) {
    const EarlyGearCase& c = GetParam();
    SaveWaiting(c.savedWaiting);
    StartUntilLevelRootIsMade();
    c.give(*ScoreManager::Instance);
    runner.StepSeconds(1);

    const ScoreManager& score = *ScoreManager::Instance;
    EXPECT_EQ(WaitingLevels(), c.savedWaiting);
    EXPECT_EQ(score.gearsPerLevel, LevelsOnBoard());
    EXPECT_EQ(score.gears.size(), world.FindObjectsOfType<OutsideGear>().size());

    // Once the board is back, the same press gives its gear.
    c.give(*ScoreManager::Instance);
    runner.StepSeconds(1);
    EXPECT_EQ(score.gearsPerLevel, LevelsOnBoard());
    EXPECT_EQ(score.gears.size(), world.FindObjectsOfType<OutsideGear>().size());
    // Even the full {1, 2, 1} board changes, because a level 3 gear can take the place of a lower
    // one.
    EXPECT_NE(WaitingLevels(), c.savedWaiting);
}

// Each case lists three levels because WaitingLevels() returns one entry per slot and the vectors
// are compared whole.
INSTANTIATE_TEST_SUITE_P(
    Presses, EarlyGearTest,
    ::testing::Values(EarlyGearCase{"BuyOnANewBoard",
                                    {0, 0, 0},
                                    [](ScoreManager& s) { s.AddNewGear(false, 1, kBoardOne); }},
                      EarlyGearCase{"BuyOnASavedBoard",
                                    {2, 0, 3},
                                    [](ScoreManager& s) { s.AddNewGear(true, 1, kBoardOne); }},
                      EarlyGearCase{"FreeGearOnAFullBoard",
                                    {1, 2, 1},
                                    [](ScoreManager& s) { s.AddNewGear(true, 3, kBoardOne); }},
                      EarlyGearCase{"OfferOnASavedBoard",
                                    {0, 4, 0},
                                    [](ScoreManager& s) { s.AddNewGearFromOffer(2); }}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace GameTests
