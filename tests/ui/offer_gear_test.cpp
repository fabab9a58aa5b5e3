/*
 * Covers the offer of an extra gear that appears when a merge makes a new best level. MergeTwo
 * saves the bests of both boards, starts the game with two equal gears and drags one onto the
 * other; the offer, if due, is then open. The gear offered is one level below the new best. Tests
 * then claim it, decline it or skip the advert, and compare the waiting gears, the events and the
 * menu flag.
 */
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/selection_fixture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "offer_fixture.h"

namespace OfferTests {
namespace {

// Board 1 holds two waiting gears of one level; merging them may make a new best level.
class GearOfferTest : public BoardTests::SelectionTest {
protected:
    // The tutorial is over and both once-only offers count as shown, so the gear offer is the only
    // one of the three that can open. The values have to be set before a test starts the board.
    GearOfferTest() {
        ads.SetPolicy(kQuickAds);
        prefs.SetInt("tutorialPhase", 7);
        prefs.SetInt("isIncomeOfferShowed", 1);
        prefs.SetInt("isAutoClickerOfferShowed", 1);
        remote.Set("gearKeepItOfferStartLevel", 4);
        remote.Set("rewardedWaitTextTime", 2);
    }

    // Two gears of one level make one of the next, so merging two of level 5 gives 6. The closing
    // assertion checks that the merge took place and that a higher earlier best was kept.
    void MergeTwo(int level, int best, int otherBoardBest) {
        prefs.SetInt("maxGearLevel", best);
        prefs.SetInt("maxGearLevelLv2", otherBoardBest);
        StartWithBoard({{"gearLevelsPerPlace0", level}, {"gearLevelsPerPlace1", level}});
        Spindrel::OutsideGear* dragged = GearIn(WaitingSlot(0));
        // Ends the helper before a missing gear is dereferenced.
        ASSERT_NE(dragged, nullptr);
        Drag(*dragged, WaitingSlot(1).transform().position());
        ASSERT_EQ(Score().maxGearLevel, std::max(best, level + 1));
    }

    // Sorts a copy, since the tests care which gears wait and not in which slot. A 0 is an empty
    // slot.
    std::vector<int32_t> WaitingGears() {
        std::vector<int32_t> levels = Score().gearLevelsPerPlace;
        std::sort(levels.begin(), levels.end());
        return levels;
    }

    engine::GameObject& Panel() { return *world.Find(std::string(kGearOffer) + "/Root/Panel"); }
    std::string Picture() {
        return Panel().FindChild("GearIcon")->GetComponent<engine::Image>()->sprite;
    }
    std::string LevelText() {
        return Panel().FindChild("LevelText")->GetComponent<engine::Label>()->text;
    }
    bool IsDisplayOpen() { return Spindrel::Managers::UIManager::Instance->CheckIsTherePopUp(); }
};

struct MergeCase {
    const char* name;
    int level;  // of the two merged gears
    int best;
    int otherBoardBest;
    bool isOffered;
    // Makes failure messages show the case name instead of raw bytes.
    friend void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.name; }
};

class GearOfferMergeTest : public GearOfferTest, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(GearOfferMergeTest, OnlyANewBestAboveTheThresholdAndTheOtherBoardOpensTheOffer) {
    const MergeCase& c = GetParam();
    MergeTwo(c.level, c.best, c.otherBoardBest);
    // The pop-up, the display's own record and the menu flag must agree: an offer that is not due
    // may not leave the board blocked.
    EXPECT_EQ(IsShown(world, kGearOffer), c.isOffered);
    EXPECT_EQ(IsDisplayOpen(), c.isOffered);
    EXPECT_EQ(IsInMenu(), c.isOffered);
}

// The new level has to exceed three numbers: the old best, the threshold of 4 and the other
// board's best. Merging fives gives 6, which beats 5 and 4 but not an equal 6 on the other board,
// nor an old best of 7. Merging threes gives 4, which only equals the threshold; merging fours
// gives 5 and passes.
INSTANTIATE_TEST_SUITE_P(Merges, GearOfferMergeTest,
                         ::testing::Values(MergeCase{"AboveBoth", 5, 5, 4, true},
                                           MergeCase{"EqualToTheOtherBoard", 5, 5, 6, false},
                                           MergeCase{"BelowTheOtherBoard", 5, 5, 8, false},
                                           MergeCase{"NoNewBest", 5, 7, 1, false},
                                           MergeCase{"AtTheThreshold", 3, 3, 1, false},
                                           MergeCase{"JustAboveTheThreshold", 4, 4, 1, true}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(GearOfferTest, ShowsTheGearBelowTheBestAndTheNoThanksLater) {
    MergeTwo(5, 5, 4);
    // The new best is 6, so picture and text both show level 5.
    EXPECT_EQ(Picture(), "gear5");
    EXPECT_EQ(LevelText(), "+5");
    EXPECT_FALSE(IsNoThanksShown(world, kGearOffer));
    runner.StepSeconds(1.5);
    EXPECT_TRUE(IsNoThanksShown(world, kGearOffer));
}

TEST_F(GearOfferTest, AWatchedAdvertGivesTheOfferedGearAndCloses) {
    MergeTwo(5, 5, 4);
    analytics.Clear();
    ASSERT_TRUE(runner.TapAt(ClaimOf(kGearOffer)));
    runner.StepSeconds(1);
    EXPECT_EQ(RewardedEvents(analytics),
              (std::vector<RewardedEvent>{{"rw_tapped", "gear_offer_claim"},
                                          {"rw_completed", "gear_offer_claim"}}));
    // The merged 6, the gift of 5 and one slot still empty.
    EXPECT_EQ(WaitingGears(), (std::vector<int32_t>{0, 5, 6}));
    // The gift is reported once, beside the two advert events.
    EXPECT_EQ(std::count_if(analytics.Records().begin(), analytics.Records().end(),
                            [](const auto& r) { return r.type == "gear_offer_new_gear"; }),
              1);
    EXPECT_FALSE(IsShown(world, kGearOffer));
    EXPECT_FALSE(IsDisplayOpen());
    EXPECT_FALSE(IsInMenu());
}

TEST_F(GearOfferTest, NoThanksClosesWithoutAGearAndTheNextBestOffersAgain) {
    MergeTwo(5, 5, 4);
    runner.StepSeconds(2.5);
    ASSERT_TRUE(runner.TapAt(NoThanksOf(kGearOffer)));
    EXPECT_FALSE(IsShown(world, kGearOffer));
    EXPECT_FALSE(IsInMenu());
    // Only the merged gear is left, so declining gave nothing.
    EXPECT_EQ(WaitingGears(), (std::vector<int32_t>{0, 0, 6}));

    // Reports a new best directly, without a second merge. The offer must open again and follow
    // the new level, 7 - 1 = 6, rather than show the old gear.
    Score().CheckMaxLevel(7);
    EXPECT_TRUE(IsShown(world, kGearOffer));
    EXPECT_EQ(Picture(), "gear6");
    EXPECT_EQ(LevelText(), "+6");
}

TEST_F(GearOfferTest, ASkippedAdvertLeavesTheOfferOpenWithItsNoThanks) {
    platform::AdPolicy policy = kQuickAds;
    policy.result = platform::BrindleRewardedAdResult::Skipped;
    // Set before the game starts, replacing the watched adverts of the constructor.
    ads.SetPolicy(policy);
    MergeTwo(5, 5, 4);
    runner.StepSeconds(2.5);
    ASSERT_TRUE(runner.TapAt(ClaimOf(kGearOffer)));
    runner.StepSeconds(1);
    // The player can still try again or decline, so the menu flag stays set and no gear is added.
    EXPECT_TRUE(IsShown(world, kGearOffer));
    EXPECT_TRUE(IsNoThanksShown(world, kGearOffer));
    EXPECT_TRUE(IsInMenu());
    EXPECT_EQ(WaitingGears(), (std::vector<int32_t>{0, 0, 6}));
}

}  // namespace
}  // namespace OfferTests
