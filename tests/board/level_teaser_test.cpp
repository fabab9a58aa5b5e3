/*
 * Tests the teaser button of board 2, which shows a price but sells nothing. SetUp moves to board
 * 2 and notes where the shortage label rests; the tests then press the button and sample the
 * label's height at fractions of the float's duration.
 */
#include <string>

#include <gtest/gtest.h>

#include "board/fake_next_level.h"
#include "board/level_fixture.h"

namespace BoardTests {
namespace {

constexpr float kRise = 40;
constexpr double kFloatSeconds = 2;

// On board 2 with a wallet far above the teaser's price.
class TeaserTest : public LevelTest {
protected:
    void SetUp() override {
        // The wallet is 100 * 250000 = 25000000, so a lack of money can't be why a press buys
        // nothing.
        StartLevels(100 * kTeaserPrice, true);
        // Taken before any press on the teaser, since a press moves the label.
        rest = Label().transform().localPosition;
        TapOn(kNextLevelButton);
        runner.Step();  // the teaser's first frame
        // Drops the records of the start and the move, so that a test can expect an empty list.
        analytics.Clear();
    }

    engine::GameObject& Label() { return Object(std::string(kTeaserButton) + "/NotEnoughMoney"); }
    float Height() { return Label().transform().localPosition.y; }

    engine::Vec3 rest;
};

TEST_F(TeaserTest, ShowsItsPriceAndRecordsWhereTheShortageLabelRests) {
    EXPECT_EQ(LabelAt(std::string(kTeaserButton) + "/CostText").text, "250K");
    EXPECT_EQ(Object(kTeaserButton).GetComponent<Spindrel::FakeNextLevel>()->notEnoughMoneyPosition,
              rest);
    EXPECT_FALSE(Label().activeSelf());
}

TEST_F(TeaserTest, APressFloatsTheShortageLabelUpAndHidesItEvenWithAFullWallet) {
    const double money = Score().money;
    TapOn(kTeaserButton);
    EXPECT_TRUE(Label().activeSelf());
    // TapOn has already stepped a frame, so the label has left its resting height.
    EXPECT_GT(Height(), rest.y);

    runner.StepSeconds(kFloatSeconds / 2);
    EXPECT_TRUE(Label().activeSelf());
    EXPECT_LT(Height(), rest.y + kRise);

    runner.StepSeconds(kFloatSeconds / 2);
    EXPECT_FALSE(Label().activeSelf());
    EXPECT_FLOAT_EQ(Height(), rest.y + kRise);
    EXPECT_FLOAT_EQ(Label().transform().localPosition.x, rest.x);
    EXPECT_EQ(Score().money, money);
    EXPECT_EQ(Score().currentLevel, 2);
    EXPECT_TRUE(analytics.Records().empty());
}

TEST_F(TeaserTest, ASecondPressStartsTheFloatAgainFromTheRestingPlace) {
    TapOn(kTeaserButton);
    runner.StepSeconds(kFloatSeconds / 2);
    const float halfway = Height();
    TapOn(kTeaserButton);
    EXPECT_LT(Height(), halfway);
    EXPECT_GT(Height(), rest.y);

    // The second press came at 1 s, so this reaches 2.5 s after the first and 1.5 s after the
    // second. A label still shown means the first float no longer hides it; the last half second
    // completes the second float.
    runner.StepSeconds(kFloatSeconds * 3 / 4);  // past the end of the first float
    EXPECT_TRUE(Label().activeSelf());
    runner.StepSeconds(kFloatSeconds / 4);
    EXPECT_FALSE(Label().activeSelf());
    EXPECT_FLOAT_EQ(Height(), rest.y + kRise);
}

}  // namespace
}  // namespace BoardTests
