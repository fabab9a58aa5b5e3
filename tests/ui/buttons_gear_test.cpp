/*
 * Checks which gear levels the free-gear offer and the gear button give. The drawing function is
 * tried alone first, with hand-made chance grids. The other tests run the game through
 * ButtonsGame, press the buttons with the pointer and compare the gears waiting on the board with
 * the level that was shown or drawn.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buttons_fixture.h"
#include "engine/random.h"
#include "ui/buttons/free_gear_button.h"
#include "ui/buttons/gear_button.h"

namespace ButtonTests {
namespace {

using platform::BrindleRewardedAdResult;
using Spindrel::Managers::ProbabilityGrid;
namespace UI = Spindrel::UI;

// Columns in each grid row; the best levels used in this file run from 1 to 9 and stay well
// inside.
constexpr int kBestLevels = 30;

// A free-gear chance grid whose every column offers the levels 1, 2, 3 with these chances.
ProbabilityGrid Chances(int32_t level1, int32_t level2, int32_t level3) {
    // One row per gear level, one column per best level. Chances(50, 50, 0) draws levels 1 and 2
    // equally often and level 3 never.
    return {std::vector<int32_t>(kBestLevels, level1), std::vector<int32_t>(kBestLevels, level2),
            std::vector<int32_t>(kBestLevels, level3)};
}

TEST(FreeGearOffer, NeverRepeatsFromLevel5AndEndsWhenNothingElseCanBeDrawn) {
    struct Case {
        const char* what;
        ProbabilityGrid chances;
        int32_t bestLevel;
        int32_t current;
        int32_t next;
    };
    // The first two grids could only draw level 3, so getting 1 shows that the grid is not used
    // below best level 5. In the last case nothing but the current offer can be drawn, so the
    // search for another level has to give up.
    const Case cases[] = {
        {"below level 5 always level 1", Chances(0, 0, 100), 4, 3, 1},
        {"below level 5 even again", Chances(0, 0, 100), 1, 1, 1},
        {"from level 5 another level", Chances(50, 50, 0), 5, 1, 2},
        {"the other way round", Chances(50, 50, 0), 9, 2, 1},
        {"only the offer itself: the last draw stands", Chances(100, 0, 0), 5, 1, 1},
    };
    engine::Random::Seed(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With even chances, a draw that ignored the current offer would pass all 20 repeats only
        // about once in a million.
        for (int repeat = 0; repeat < 20; ++repeat) {
            EXPECT_EQ(UI::NextFreeGearLevel(c.chances, c.bestLevel, c.current), c.next);
        }
    }
}

class GearButtons : public ButtonsGame {
protected:
    static constexpr int32_t kChangeSeconds = 2;
    static constexpr int32_t kDrawnBestLevel = 9;

    // Set in the constructor so that the short interval is in place before StartGame.
    GearButtons() { remote.Set("changeFreeGearLevelInTime", kChangeSeconds); }

    UI::FreeGearButton& FreeGear() { return Find<UI::FreeGearButton>(kFreeGearButton); }
};

TEST_F(GearButtons, TheFreeGearOfferChangesEveryFewSecondsAndShowsItself) {
    StartGame();
    Score().maxGearLevel = kDrawnBestLevel;
    UI::FreeGearButton& button = FreeGear();
    // Lets one change pass first, so that the offer compared against was already drawn with the
    // raised best level.
    runner.StepSeconds(kChangeSeconds);
    int32_t previous = button.currentLevel;
    for (int change = 0; change < 6; ++change) {
        runner.StepSeconds(kChangeSeconds);
        SCOPED_TRACE(change);
        EXPECT_NE(button.currentLevel, previous);
        EXPECT_EQ(button.levelText->text, std::to_string(button.currentLevel));
        EXPECT_EQ(button.gearImage->sprite, "gear" + std::to_string(button.currentLevel));
        previous = button.currentLevel;
    }

    // The highest best level at which the offer is always 1.
    Score().maxGearLevel = 4;
    runner.StepSeconds(kChangeSeconds);
    EXPECT_EQ(button.currentLevel, 1);
}

TEST_F(GearButtons, TheFreeGearIsTheOneOnOfferAtThePress) {
    platform::AdPolicy policy = kQuickAds;
    // The advert now stays open until the test completes it, which leaves time for the offer to
    // change.
    policy.isInteractive = true;
    ads.SetPolicy(policy);
    StartGame();
    Score().maxGearLevel = kDrawnBestLevel;
    UI::FreeGearButton& button = FreeGear();
    runner.StepSeconds(kChangeSeconds);
    const int32_t pressed = button.currentLevel;

    Tap(kFreeGearButton);
    runner.StepSeconds(kChangeSeconds);  // the offer moves on while the advert plays
    // If the offer hadn't moved, the last check couldn't tell the pressed level from the current
    // one.
    ASSERT_NE(button.currentLevel, pressed);
    ads.Complete(BrindleRewardedAdResult::Finished);
    runner.Step();
    EXPECT_EQ(WaitingGears(), (std::vector<int32_t>{0, 0, pressed}));
}

TEST_F(GearButtons, TheGearButtonBuysAtTheLevelItDrewBeforehand) {
    StartGame();
    Score().maxGearLevel = kDrawnBestLevel;
    SetMoney(1e9);
    auto& button = Find<UI::GearButton>(kGearButton);
    // Draws again, because the level held since the start was drawn before the best level was
    // raised.
    button.AssignLevel();
    EXPECT_EQ(button.levelText->text, std::to_string(button.level));
    EXPECT_EQ(button.icon->sprite, "gear" + std::to_string(button.level));
    // Kept before the tap, since buying replaces the button's level with the next draw.
    const int32_t drawn = button.level;

    Tap(kGearButton);
    EXPECT_EQ(button.levelText->text, std::to_string(button.level));  // the next one drawn
    button.level = 7;  // a level no draw gives here, to show whose level the gear takes
    Tap(kGearButton);
    std::vector<int32_t> expected = {0, drawn, 7};
    // WaitingGears returns its levels sorted, and the drawn level may lie on either side of 7.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(WaitingGears(), expected);
}

}  // namespace
}  // namespace ButtonTests
