/*
 * Tests how a gear reaches a waiting slot, whether bought, given free or taken from an offer, what
 * it costs and when it is refused. A test seeds the wallet and the slots in the preferences,
 * starts the game, may then set the tutorial phase on the live UI manager, and calls the score
 * manager directly. Results are read back from the slots' holders, the score manager's list and
 * counts, the preferences and the recorded analytics events. Seeding has to come before the start,
 * while the phase is set after it.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "board/gear_place.h"
#include "board/outside_gear.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "game/level_helper.h"
#include "game/level_manager.h"
#include "game/score_manager.h"
#include "game_fixture.h"
#include "ui/ui_manager.h"

namespace GameTests {
namespace {

using platform::AnalyticsCall;
using Spindrel::GearPlace;
using Spindrel::LevelHelper;
using Spindrel::OutsideGear;
using Spindrel::Managers::LevelManager;
using Spindrel::Managers::ScoreManager;
using Spindrel::Managers::UIManager;
using Param = std::pair<std::string, platform::ParamValue>;
using Places = std::vector<engine::Handle<GearPlace>>;

constexpr int kBoardOne = 1;
constexpr int kBoardTwo = 2;
// Lies beyond phases 1 and 2, in which no gear comes, and phase 3, in which a bought gear cannot
// be moved.
constexpr int kTutorialOver = 7;

// Returns null both for a slot without a holder and for an empty holder, which lets
// WaitingLevels() report either as level 0.
OutsideGear* GearIn(const GearPlace& place) {
    const engine::GameObject* holder = place.gearParent.Get();
    if (!holder || holder->childCount() == 0) return nullptr;
    return holder->GetChild(0)->GetComponent<OutsideGear>();
}

class GearBuyingTest : public GameTest {
protected:
    // Saves waiting gears of the given levels (0 for an empty slot) on a board, counted.
    void SaveWaiting(int board, const std::vector<int>& levels) {
        // The slot number follows the prefix directly, so board two's slot 0 is saved under
        // gearLevelsPerPlaceLv20, where the 2 belongs to the prefix.
        const std::string prefix =
            board == kBoardOne ? "gearLevelsPerPlace" : "gearLevelsPerPlaceLv2";
        for (std::size_t i = 0; i < levels.size(); ++i) {
            prefs.SetInt(prefix + std::to_string(i), levels[i]);
            // A level 3 gear raises entry 2. The counts add up over several calls, because one
            // table covers the gears of both boards.
            if (levels[i] > 0) ++savedCounts[static_cast<std::size_t>(levels[i] - 1)];
        }
        // Zero counts are written too, so the preferences hold the whole table and not only the
        // levels in use.
        for (std::size_t i = 0; i < savedCounts.size(); ++i)
            prefs.SetInt("gearsPerLevel_count" + std::to_string(i), savedCounts[i]);
    }

    // The phase is replaced on the running UI manager once start-up is done, so that the tutorial
    // does not hold back or lock the gears under test.
    void StartAfterTutorial() {
        StartGame();
        UIManager::Instance->tutorialPhase = kTutorialOver;
    }

    // Gives one entry per slot in slot order, so a result can be compared with the vector passed
    // to SaveWaiting().
    static std::vector<int> WaitingLevels(int board) {
        std::vector<int> levels;
        for (const engine::Handle<GearPlace>& place : PlacesOf(board)) {
            const OutsideGear* gear = GearIn(*place);
            levels.push_back(gear ? gear->level : 0);
        }
        return levels;
    }

    static const Places& PlacesOf(int board) {
        const LevelHelper& root = Root();
        return board == kBoardOne ? root.gearPlaceParents : root.gearPlaceParentsLv2;
    }

    // Events other than the level start and completions.
    std::vector<platform::AnalyticsRecord> Events() const {
        std::vector<platform::AnalyticsRecord> events;
        for (const platform::AnalyticsRecord& record : analytics.Records()) {
            if (record.call == AnalyticsCall::Event) events.push_back(record);
        }
        return events;
    }

    static LevelHelper& Root() { return *ScoreManager::LevelRoot(); }
    static ScoreManager& Score() { return *ScoreManager::Instance; }

    // Holds one entry per level from 1 to 30; a higher level passed to SaveWaiting() would write
    // past its end.
    std::vector<int> savedCounts = std::vector<int>(30, 0);
};

// What the buy button does when a new player presses it: the gear of its shown level.
TEST_F(GearBuyingTest, ANewPlayersFirstGearIsFreeAndWaitsInSlotZero) {
    // Plain StartGame() leaves the tutorial running, which the second event checked below depends
    // on.
    StartGame();
    // Drops what was recorded during the start, so the two events counted below come from the
    // purchase alone.
    analytics.Clear();
    Score().AddNewGear(false, 1, kBoardOne);
    // Lets frames pass before the gear's scale is compared exactly with one.
    runner.StepSeconds(0.6);

    const OutsideGear* gear = GearIn(*PlacesOf(kBoardOne)[0]);
    ASSERT_NE(gear, nullptr);
    EXPECT_EQ(gear->level, 1);
    EXPECT_EQ(gear->transform().localScale, engine::Vec3::One());
    ASSERT_EQ(Score().gears.size(), 1u);
    EXPECT_EQ(Score().gears[0].Get(), gear);
    EXPECT_EQ(WaitingLevels(kBoardOne), (std::vector<int>{1, 0, 0}));
    // Nothing was put in the wallet, and it must not go below 0: a first gear that cannot be paid
    // for is free.
    EXPECT_EQ(Score().money, 0);
    EXPECT_EQ(Score().gearLevel, 2);
    EXPECT_EQ(prefs.GetInt("gearLevel", 0), 2);
    EXPECT_EQ(prefs.GetInt("gearScore", 0), 1);
    EXPECT_EQ(Score().gearsPerLevel[0], 1);
    EXPECT_EQ(prefs.GetInt("gearsPerLevel_count0", 0), 1);

    // The purchase, then the tutorial's step it completes.
    const std::vector<platform::AnalyticsRecord> events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, "upgrade");
    EXPECT_EQ(events[0].level, Score().tessalyLevel);
    // The button level is 2, the gear level after the purchase, and not the level 1 of the gear
    // that was bought.
    const std::vector<Param> expected = {
        {"upgrade_name", std::string("add_gear")}, {"value", 0.0}, {"button_level", int32_t{2}}};
    EXPECT_EQ(events[0].params, expected);
    EXPECT_EQ(events[1].type, "tutorial_step_passed");
}

TEST_F(GearBuyingTest, EveryFamilyOfTheSnapshotIsWrittenWhenAGearLands) {
    StartGame();
    Score().AddNewGear(false, 3, kBoardOne);
    struct Family {
        std::string prefix;
        std::size_t length;
        std::size_t filled;  // the entry holding the new gear, or `length` for none
    };
    // The new level 3 gear waits in slot 0 of board one, so only gearLevelsPerPlace0 becomes 3. A
    // `filled` equal to `length` matches no index, so the other two families are expected to be
    // all zeros.
    const std::vector<Family> families = {
        {"gearLevelsPerParent", Score().gearLevelsPerParent.size(),
         Score().gearLevelsPerParent.size()},
        {"gearLevelsPerPlace", Score().gearLevelsPerPlace.size(), 0},
        {"gearLevelsPerPlaceLv2", Score().gearLevelsPerPlaceLv2.size(),
         Score().gearLevelsPerPlaceLv2.size()},
    };
    for (const Family& family : families) {
        // An empty family would skip the inner loop and pass without checking a single key.
        ASSERT_GT(family.length, 0u);
        for (std::size_t i = 0; i < family.length; ++i) {
            const std::string key = family.prefix + std::to_string(i);
            // Tells a key that was never written from one saved as 0, since both mean an empty
            // slot to a reader that defaults to 0.
            ASSERT_TRUE(prefs.HasKey(key)) << key;
            EXPECT_EQ(prefs.GetInt(key, -1), i == family.filled ? 3 : 0) << key;
        }
    }
}

// The second to fifth bought gears cost S, S + M, S + 3M, S + 6M; the first is charged S only
// because this wallet can pay it.
TEST_F(GearBuyingTest, ThePriceRisesWithTheSumOfTheGearsBoughtBefore) {
    prefs.SetString("money", "100000");
    StartAfterTutorial();
    const double s = Root().gearCostStartValue;
    const double m = Root().gearCostMultiplierPerLevel;
    // The factor of M grows by 1, 2, 3 and then 4, which gives 0, 1, 3 and 6 for gears two to five
    // and the 10 checked after the loop.
    const std::vector<double> expected = {s, s, s + m, s + 3 * m, s + 6 * m};

    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("gear " + std::to_string(i + 1));
        const double before = Score().money;
        // The first gear is left out because its charge depends on the wallet, a rule that the
        // later gears do not share.
        if (i > 0) {
            EXPECT_EQ(Score().GetCurrentGearCost(), expected[i]);
        }
        Score().AddNewGear(false, 1, kBoardOne);
        EXPECT_EQ(before - Score().money, expected[i]);
        ASSERT_EQ(Score().gears.size(), i + 1);
        // Five gears do not fit into three waiting slots, so each one moves to an in-game holder
        // before the next is bought.
        Score().gears.back()->gameObject().SetParent(
            Root().gearParents[i].Get());  // frees its slot
    }
    EXPECT_EQ(prefs.GetInt("currentCostDifference", -1), 10);  // the sixth costs S + 10M
}

// A price counter near the end of its range rises no further instead of wrapping round to
// a negative price, and the price itself is exact beyond the 32-bit range.
TEST_F(GearBuyingTest, AHugePriceCounterStopsAtItsLimitAndThePriceStaysExact) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // In the test above, a buy at gear level n raises the counter by n - 1. Level 40 therefore
    // asks for 39 more while only 3 are left before the limit.
    prefs.SetInt("currentCostDifference", kMax - 3);
    prefs.SetInt("gearLevel", 40);
    // This amount is below 2^53, about 9 * 10^15, so whole prices can be subtracted from it in a
    // double and compared exactly.
    prefs.SetString("money", "1000000000000000");
    StartAfterTutorial();
    // Taken as 64-bit values so that the expected prices below cannot wrap round the way a 32-bit
    // product would.
    const int64_t s = Root().gearCostStartValue;
    const int64_t m = Root().gearCostMultiplierPerLevel;
    EXPECT_EQ(Score().GetCurrentGearCost(), static_cast<double>(s + (int64_t{kMax} - 3) * m));

    const double before = Score().money;
    Score().AddNewGear(false, 1, kBoardOne);
    EXPECT_EQ(Score().currentCostDifference, kMax);
    EXPECT_EQ(prefs.GetInt("currentCostDifference", 0), kMax);
    // The charge uses the counter as it stood before the buy; the next price uses the capped one.
    EXPECT_EQ(before - Score().money, static_cast<double>(s + (int64_t{kMax} - 3) * m));
    EXPECT_EQ(Score().GetCurrentGearCost(), static_cast<double>(s + int64_t{kMax} * m));
}

// One gear offered to a full board. When `after` equals `waiting`, the gear is expected to be
// refused.
struct ReplaceCase {
    const char* name;
    std::vector<int> waiting;  // board 1, full
    int level;
    bool isOffer;  // from the gear offer, else a free gear
    std::vector<int> after;
};

void PrintTo(const ReplaceCase& c, std::ostream* os) {
    *os << c.name;
}

class ReplaceTest : public GearBuyingTest, public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(ReplaceTest, AFullBoardGivesUpItsLowestWaitingGearBelowTheNewOne) {
    const ReplaceCase& c = GetParam();
    SaveWaiting(kBoardOne, c.waiting);
    StartAfterTutorial();
    // The old gears are remembered before the press, because a replaced one can no longer be
    // reached through its slot.
    std::vector<const OutsideGear*> before;
    for (const engine::Handle<GearPlace>& place : PlacesOf(kBoardOne))
        before.push_back(GearIn(*place));
    const int32_t gearLevel = Score().gearLevel;

    if (c.isOffer) {
        Score().AddNewGearFromOffer(c.level);
    } else {
        Score().AddNewGear(true, c.level, kBoardOne);
    }

    // Only a strictly lower gear gives way: level 4 against {5, 6, 4} changes nothing, while
    // against {3, 1, 1} it takes the place of the first 1 and leaves {3, 4, 1}.
    EXPECT_EQ(WaitingLevels(kBoardOne), c.after);
    const bool isReplaced = c.after != c.waiting;
    // A replacement raises the gear level by one, just as a gear landing in a free slot does; a
    // refusal leaves it alone.
    EXPECT_EQ(Score().gearLevel, gearLevel + (isReplaced ? 1 : 0));
    std::vector<int> counts(savedCounts.size(), 0);
    // Built from the final slots, so the count of the replaced level has to fall as well as that
    // of the new level rise. For {3, 4, 1}, entries 0, 2 and 3 hold one each.
    for (int level : c.after)
        ++counts[static_cast<std::size_t>(level - 1)];
    EXPECT_EQ(Score().gearsPerLevel, counts);
    for (std::size_t slot = 0; slot < before.size(); ++slot) {
        if (c.after[slot] == c.waiting[slot]) continue;
        // The replaced gear is switched off and gone from the list, yet the list keeps its length
        // because the new gear is added.
        EXPECT_FALSE(before[slot]->gameObject().activeSelf());
        EXPECT_TRUE(std::none_of(Score().gears.begin(), Score().gears.end(),
                                 [&](const auto& gear) { return gear.Get() == before[slot]; }));
    }
    EXPECT_EQ(Score().gears.size(), c.waiting.size());
    EXPECT_TRUE(Events().empty());  // no offer event without a free slot
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceTest,
    ::testing::Values(ReplaceCase{"FirstOfTheLowest", {3, 1, 1}, 4, false, {3, 4, 1}},
                      ReplaceCase{"NoneBelow", {5, 6, 4}, 4, false, {5, 6, 4}},
                      ReplaceCase{"FreeLevelOneRefused", {1, 1, 1}, 1, false, {1, 1, 1}},
                      ReplaceCase{"OfferFirstOfTheLowest", {3, 1, 1}, 4, true, {3, 4, 1}},
                      ReplaceCase{"OfferNoneBelow", {2, 2, 2}, 2, true, {2, 2, 2}}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(GearBuyingTest, AnOfferedGearInAFreeSlotReportsTheWallet) {
    prefs.SetString("money", "1234");
    StartAfterTutorial();
    analytics.Clear();
    Score().AddNewGearFromOffer(6);
    const std::vector<platform::AnalyticsRecord> events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, "gear_offer_new_gear");
    EXPECT_EQ(events[0].level, 6);
    EXPECT_EQ(events[0].params, (std::vector<Param>{{"current_money", std::string("1234")}}));
    EXPECT_EQ(Score().money, 1234);
    // The free slot is drawn at random, so the levels are sorted and only the contents are
    // compared, not the position.
    std::vector<int> levels = WaitingLevels(kBoardOne);
    std::sort(levels.begin(), levels.end());
    EXPECT_EQ(levels, (std::vector<int>{0, 0, 6}));
}

class LastSlotTest : public GearBuyingTest,
                     public ::testing::WithParamInterface<std::tuple<int, uint64_t>> {};

// With one waiting slot left a bought gear lands there at once, whatever the draws.
TEST_P(LastSlotTest, EveryDrawTakesTheOneFreeWaitingSlot) {
    const auto [free, seed] = GetParam();
    std::vector<int> levels = {2, 2, 2};
    levels[static_cast<std::size_t>(free)] = 0;
    SaveWaiting(kBoardOne, levels);
    StartAfterTutorial();
    // Seeded after the start, so that draws made while booting do not use up part of the sequence.
    engine::Random::Seed(seed);
    Score().AddNewGear(false, 1, kBoardOne);
    levels[static_cast<std::size_t>(free)] = 1;
    EXPECT_EQ(WaitingLevels(kBoardOne), levels);
}

// Three slots times four seeds make twelve cases, so each free position is tried against several
// draws.
INSTANTIATE_TEST_SUITE_P(Slots, LastSlotTest,
                         ::testing::Combine(::testing::Values(0, 1, 2),
                                            ::testing::Values(uint64_t{1}, uint64_t{2}, uint64_t{3},
                                                              uint64_t{4})));

// A gear for the other board when that board has no free waiting slot is refused, although
// the board being played has one.
TEST_F(GearBuyingTest, AGearForAFullOtherBoardIsRefused) {
    SaveWaiting(kBoardTwo, {1, 1, 1});
    StartAfterTutorial();
    const int32_t gearLevel = Score().gearLevel;
    // Tries both a purchase and a free gear. The level 3 gear is higher than every waiting gear,
    // yet nothing on board two is replaced, unlike on board one in ReplaceTest.
    Score().AddNewGear(false, 1, kBoardTwo);
    Score().AddNewGear(true, 3, kBoardTwo);
    EXPECT_EQ(WaitingLevels(kBoardTwo), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(WaitingLevels(kBoardOne), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Score().gearLevel, gearLevel);
}

TEST_F(GearBuyingTest, NoGearIsBoughtOrGivenWhileAMenuIsOpen) {
    // Money in the wallet makes a charge for a refused gear visible; an empty wallet could read 0
    // either way.
    prefs.SetString("money", "500");
    StartAfterTutorial();
    LevelManager::OpenPanel(*world.Find("Canvas/UpgradeMenu"));
    Score().AddNewGear(false, 1, kBoardOne);
    Score().AddNewGear(true, 4, kBoardOne);  // a slot is free, so nothing is replaced either
    EXPECT_EQ(WaitingLevels(kBoardOne), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Score().money, 500);
}

class TutorialPhaseTest : public GearBuyingTest, public ::testing::WithParamInterface<int> {};

TEST_P(TutorialPhaseTest, WhileTheTutorialAsksForADropOrATapNoGearComes) {
    prefs.SetString("money", "500");
    StartGame();
    // Set after the start, so the phase is in force when the two calls below are made.
    UIManager::Instance->tutorialPhase = GetParam();
    Score().AddNewGear(false, 1, kBoardOne);
    Score().AddNewGearFromOffer(2);
    EXPECT_EQ(WaitingLevels(kBoardOne), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Score().money, 500);
    EXPECT_EQ(Score().gearLevel, 1);
}

INSTANTIATE_TEST_SUITE_P(Phases, TutorialPhaseTest, ::testing::Values(1, 2));

TEST_F(GearBuyingTest, TheTutorialsFirstGearWaitsInSlotZeroWhateverTheDraw) {
    StartGame();
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::Random::Seed(seed);
        UIManager::Instance->tutorialPhase = 0;  // each buy completes the tutorial's first step
        Score().AddNewGear(true, 1, kBoardOne);
        ASSERT_EQ(WaitingLevels(kBoardOne), (std::vector<int>{1, 0, 0}));
        // The slot has to be free again for the next seed, so the gear leaves the list and its
        // holder before it goes back to the pool. The reference stays usable after pop_back(),
        // which drops only the list's handle.
        OutsideGear& gear = *Score().gears.back();
        Score().gears.pop_back();
        gear.gameObject().SetParent(nullptr);
        gear.ReturnPool();
    }
}

TEST_F(GearBuyingTest, TheGearBoughtInTheMergePhaseCannotBeMoved) {
    // The restored gear enters the list during the start, so it is gears[0] and the bought one is
    // gears[1]; only the bought one may be locked.
    SaveWaiting(kBoardOne, {1, 0, 0});
    prefs.SetString("money", "500");
    StartGame();
    UIManager::Instance->tutorialPhase = 3;
    Score().AddNewGear(false, 1, kBoardOne);
    ASSERT_EQ(Score().gears.size(), 2u);
    EXPECT_FALSE(Score().gears[0]->isCantMove);
    EXPECT_TRUE(Score().gears[1]->isCantMove);
}

}  // namespace
}  // namespace GameTests
