/*
 * Drives the pop-up in which the player changes the name on the board, from typing to the tap on
 * save or cancel. A name of 1 to 7 characters leads to a rewarded advert and is stored only when
 * that advert was watched; a refused name only blinks a warning. The tests open the board first,
 * then the pop-up, then type into the field that has the focus. They check the result in the
 * display, the prefs, the player's row and the advert events.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "leader_board_fixture.h"
#include "ui/save_nick_button.h"

namespace LeaderBoardTests {
namespace {

using ButtonTests::RewardedEvent;
using platform::BrindleRewardedAdResult;

// Three UTF-8 bytes that draw nothing. A stored name is expected to end with them, so a comparison
// must append them to the typed text.
constexpr const char* kZeroWidthSpace = "\xE2\x80\x8B";
constexpr const char* kSource = "save_nick_button";

class NameTest : public LeaderBoardGame {
protected:
    void StartAtTheBoard() {
        StartFilled();
        Tap(kRankButton);
        OpenPopUp();
    }

    // Sends text to whichever field has the focus, so the pop-up must be open. The assertion ends
    // only this helper, before a null field is used.
    void Type(const std::string& text) {
        engine::InputField* field = world.ui().focusedField();
        ASSERT_TRUE(field);
        field->TypeText(text);
    }

    Spindrel::UI::SaveNickButton& Save() { return Find<Spindrel::UI::SaveNickButton>(kSaveButton); }
    // Reads the warning's own flag, whatever the state of its parents.
    bool IsWarningShown() { return world.Find(kWrongEntry)->activeSelf(); }
    std::string PlayerRowName() {
        return Board().members[static_cast<std::size_t>(Board().playerPos)]->nickText->text;
    }
};

TEST_F(NameTest, ThePopUpOpensWithAnEmptyFieldBeingEdited) {
    StartAtTheBoard();
    const engine::InputField& field = Find<engine::InputField>(kNameField);
    EXPECT_EQ(world.ui().focusedField(), &field);
    EXPECT_EQ(field.text(), "");
    EXPECT_FALSE(IsWarningShown());
    EXPECT_EQ(Display().changeNameTabPlayerName->text, "YOU");
}

class RefusedNameTest : public NameTest, public ::testing::WithParamInterface<const char*> {};

// The frame blinks for five steps of 0.2 s under the message, which then goes; no advert.
TEST_P(RefusedNameTest, IsRefusedWithTheBlink) {
    StartAtTheBoard();
    Type(GetParam());
    // Dropped here so that the later check sees only events caused by the tap on save.
    analytics.Clear();
    Tap(kSaveButton);
    EXPECT_TRUE(IsWarningShown());
    const engine::Image& frame = *Save().surroundRectangle;
    EXPECT_GT(frame.color.a, 0.5f);
    // Still inside the blink, which lasts 5 x 0.2 = 1.0 s. The next step brings the time to 1.1 s,
    // just past its end.
    runner.StepSeconds(0.3);
    EXPECT_TRUE(IsWarningShown());
    runner.StepSeconds(0.8);
    EXPECT_FALSE(IsWarningShown());
    EXPECT_EQ(frame.color, Save().transparentColor);
    EXPECT_TRUE(RewardedEvents().empty());
    EXPECT_TRUE(IsPopUpShown());
    EXPECT_EQ(Display().playerName, "YOU");
}

// Eight Latin letters, eight Chinese characters and no text at all: one over the limit in both
// scripts, and one under the minimum.
INSTANTIATE_TEST_SUITE_P(Names, RefusedNameTest,
                         ::testing::Values("Abcdefgh", "齿轮转转转不停了", ""));

// A second refusal starts the blink again rather than running two at once.
TEST_F(NameTest, ASecondRefusalRestartsTheBlink) {
    StartAtTheBoard();
    Tap(kSaveButton);
    // The field is left empty, so both taps are refused. The second comes at 0.8 s; at 1.3 s the
    // first blink would be over, yet the warning shows, and at 1.9 s the second, due to end at 1.8
    // s, is over too.
    runner.StepSeconds(0.8);
    Tap(kSaveButton);
    runner.StepSeconds(0.5);
    EXPECT_TRUE(IsWarningShown());
    runner.StepSeconds(0.6);
    EXPECT_FALSE(IsWarningShown());
}

TEST_F(NameTest, AWatchedAdvertSavesTheNameCountedInCharacters) {
    StartAtTheBoard();
    // In UTF-8 these take 21 bytes, so a limit counted in bytes would refuse the name.
    const std::string name = "齿轮转转转不停";  // 7 characters
    Type(name);
    analytics.Clear();
    Tap(kSaveButton);
    runner.StepSeconds(1);
    EXPECT_EQ(RewardedEvents(),
              (std::vector<RewardedEvent>{{"rw_tapped", kSource}, {"rw_completed", kSource}}));
    const std::string shown = name + kZeroWidthSpace;
    EXPECT_EQ(Display().playerName, shown);
    EXPECT_EQ(prefs.GetString("playerName", ""), shown);
    EXPECT_FALSE(IsPopUpShown());
    EXPECT_EQ(PlayerRowName(), shown);
    EXPECT_TRUE(Display().IsLeaderBoardShown());
}

class UnwatchedAdvertTest : public NameTest,
                            public ::testing::WithParamInterface<BrindleRewardedAdResult> {};

TEST_P(UnwatchedAdvertTest, KeepsTheOldNameAndThePopUpOpen) {
    // Only the result differs from the quick adverts, and it is set before the game starts.
    platform::AdPolicy policy = kQuickAds;
    policy.result = GetParam();
    ads.SetPolicy(policy);
    StartAtTheBoard();
    Type("Max");
    analytics.Clear();
    Tap(kSaveButton);
    runner.StepSeconds(1);
    // Must stop the test on a wrong count, since the next check reads the second event.
    ASSERT_EQ(RewardedEvents().size(), 2u);
    EXPECT_EQ(RewardedEvents()[1].type,
              GetParam() == BrindleRewardedAdResult::Skipped ? "rw_skipped" : "rw_failed");
    EXPECT_EQ(Display().playerName, "YOU");
    // Not even the default name may be written when the advert was not watched.
    EXPECT_FALSE(prefs.HasKey("playerName"));
    EXPECT_TRUE(IsPopUpShown());
    EXPECT_EQ(PlayerRowName(), "YOU");
}

INSTANTIATE_TEST_SUITE_P(Results, UnwatchedAdvertTest,
                         ::testing::Values(BrindleRewardedAdResult::Skipped,
                                           BrindleRewardedAdResult::Failed));

TEST_F(NameTest, CancellingClosesThePopUpAndEmptiesTheField) {
    StartAtTheBoard();
    Type("Max");
    Tap(kCancelButton);
    EXPECT_FALSE(IsPopUpShown());
    // The typed text must not wait in the field for the next opening.
    EXPECT_EQ(Find<engine::InputField>(kNameField).text(), "");
    EXPECT_EQ(Display().playerName, "YOU");
    EXPECT_TRUE(Display().IsLeaderBoardShown());
}

TEST_F(NameTest, ASavedNameStandsOnThePlayersRow) {
    // Written before the start and in the stored form, with the invisible ending, which the row
    // then repeats unchanged.
    prefs.SetString("playerName", std::string("小明") + kZeroWidthSpace);
    StartFilled();
    EXPECT_EQ(PlayerRowName(), std::string("小明") + kZeroWidthSpace);
}

}  // namespace
}  // namespace LeaderBoardTests
