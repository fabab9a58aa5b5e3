/*
 * Follows the first line of board 2 from locked, to offering an advert, to open. Filling a locked
 * line replaces its lock icon with the advert sign, and tapping the sign opens the line, saves
 * that and applies the x3 bonus. The tests reach board 2 through the real button, move gears by
 * dragging, and read the state back from the icons, the saved flags and the analytics records. A
 * line saved as open skips the first two stages.
 */
#include <set>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/visual/text_mesh.h"
#include "line_fixture.h"

namespace CoinTests {
namespace {

constexpr std::size_t kLockedLine = 2;  // the first line of board 2, slots 6 to 8
constexpr const char* kAdvertSign = "Level1/Board2/MultiplierLines/Line2/RewardedIcon";

// Board 2 of the conveyor level, bought and in play, with its first line locked.
class LockedLineTest : public LineTest {
protected:
    void StartOnBoard2(SavedBoard board) {
        // Puts a level-1 gear in the first waiting place of board 2, ready to be dragged into a
        // slot.
        board.emplace_back("gearLevelsPerPlaceLv20", 1);
        StartLevels(0, true, board);
        TapOn(kNextLevelButton);
        ASSERT_EQ(Score().currentLevel, 2);
        // Drops what was recorded on the way to board 2, so that later checks see the events of
        // the test itself.
        analytics.Clear();
    }
    // Tells whether the lock icon shows, not whether the line is closed: a filled line shows the
    // advert sign instead and is still no multiplier.
    bool IsLocked() { return Line(kLockedLine).lockedIcon->activeSelf(); }
    bool IsOffered() { return Line(kLockedLine).rewardedIcon->activeSelf(); }
    bool IsTextShown() { return Line(kLockedLine).multiplierText->gameObject().activeSelf(); }

    std::vector<std::string> AdvertEvents() const {
        // Other record types are passed over, as the turning game may log them too. For these
        // four, each parameter must hold a string, because std::get throws on another type.
        static const std::set<std::string> kTypes = {"rw_tapped", "rw_completed", "rw_skipped",
                                                     "rw_failed"};
        std::vector<std::string> events;
        for (const platform::AnalyticsRecord& record : analytics.Records()) {
            if (!kTypes.contains(record.type)) continue;
            std::string text = record.type;
            for (const auto& [key, value] : record.params) {
                text += " " + key + "=" + std::get<std::string>(value);
            }
            events.push_back(text);
        }
        return events;
    }
};

TEST_F(LockedLineTest, AFilledLockedLineOffersItsAdvertAndKeepsTheOfferWhenEmptiedAgain) {
    StartOnBoard2(Slots({{6, 1}, {7, 1}}));
    EXPECT_TRUE(IsLocked());
    EXPECT_FALSE(IsOffered());
    EXPECT_FALSE(IsTextShown());

    Drag(*GearIn(Level().gearPlaceParentsLv2.at(0)->gameObject()),
         InGameSlot(8).transform().position());
    EXPECT_TRUE(IsOffered());
    EXPECT_FALSE(IsLocked());
    EXPECT_FALSE(Line(kLockedLine).isFull) << "a locked line is no multiplier";
    EXPECT_FALSE(GearInSlot(8)->isInMultiplier);

    // Emptying a slot does not bring the lock icon back: once made, the offer stays.
    Drag(*GearInSlot(8), Level().gearPlaceParentsLv2.at(0)->gameObject().transform().position());
    EXPECT_TRUE(IsOffered());
    EXPECT_FALSE(IsLocked());
}

// The line opens on the tap, before the advert ends and whatever its result.
class LineAdvertTest : public LockedLineTest,
                       public ::testing::WithParamInterface<platform::BrindleRewardedAdResult> {};

TEST_P(LineAdvertTest, TheAdvertSignOpensTheLineAtOnceAndSavesIt) {
    platform::AdPolicy policy = kQuickAds;
    policy.result = GetParam();
    // The advert's result is set before the tap, since the tap is what starts the advert.
    ads.SetPolicy(policy);
    StartOnBoard2(Slots({{6, 1}, {7, 1}, {8, 1}}));
    ASSERT_TRUE(IsOffered());

    TapOn(kAdvertSign);
    Spindrel::MultiplierParent& line = Line(kLockedLine);
    // No frame is stepped by the test between the tap and these checks, while the advert takes
    // half a second to watch. They therefore see the line opened by the tap and not by the result.
    EXPECT_TRUE(line._isRewarded);
    EXPECT_TRUE(line.isNotLock);
    EXPECT_FALSE(IsOffered());
    EXPECT_FALSE(IsLocked());
    EXPECT_TRUE(IsTextShown());
    EXPECT_EQ(line.multiplierText->text, "x3");
    EXPECT_TRUE(line.isFull);
    EXPECT_EQ(line.fullParticle->playCount(), 1);
    EXPECT_EQ(prefs.GetInt("isMultiplierAreaUnlocked2", 0), 1);

    // Six seconds cover both the advert, whose result is recorded at its end, and a turn of the
    // train, which pays the gear at three times its base.
    runner.StepSeconds(kTurnSeconds);
    EXPECT_EQ(GearInSlot(8)->income, BasePay(1) * 3);
    const std::string result =
        GetParam() == platform::BrindleRewardedAdResult::Finished  ? "rw_completed"
        : GetParam() == platform::BrindleRewardedAdResult::Skipped ? "rw_skipped"
                                                                   : "rw_failed";
    EXPECT_EQ(AdvertEvents(), (std::vector<std::string>{"rw_tapped source=multiplier_area",
                                                        result + " source=multiplier_area"}));
    // Still open after the result has come in, also for a skipped or failed advert.
    EXPECT_TRUE(line._isRewarded);
}

INSTANTIATE_TEST_SUITE_P(Results, LineAdvertTest,
                         ::testing::Values(platform::BrindleRewardedAdResult::Finished,
                                           platform::BrindleRewardedAdResult::Skipped,
                                           platform::BrindleRewardedAdResult::Failed));

TEST_F(LockedLineTest, ALineSavedAsOpenStartsOpen) {
    prefs.SetInt("isMultiplierAreaUnlocked2", 1);
    // The same full board as in the advert test, where the line starts with an offer. Here the
    // saved flag alone makes it start open with its bonus.
    StartOnBoard2(Slots({{6, 1}, {7, 1}, {8, 1}}));
    EXPECT_TRUE(Line(kLockedLine)._isRewarded);
    EXPECT_FALSE(IsLocked());
    EXPECT_FALSE(IsOffered());
    EXPECT_TRUE(IsTextShown());
    EXPECT_TRUE(GearInSlot(6)->isInMultiplier);
}

TEST_F(LineTest, TheUnlockOfALineOutsideTheLevelChangesNoFlag) {
    StartLevels(0, false, {});
    const std::vector<int32_t> before = Score().isMultiplierAreaUnlocked;
    // This line belongs to no level, so no index matches it and the flags must equal the copy
    // taken before.
    Spindrel::MultiplierParent stray;
    Score().UnlockMultiplierArea(stray);
    EXPECT_EQ(Score().isMultiplierAreaUnlocked, before);
    // The default of -1 tells a key that was never written from one written as 0.
    EXPECT_EQ(prefs.GetInt("isMultiplierAreaUnlocked3", -1), 0) << "every flag is written";
}

}  // namespace
}  // namespace CoinTests
