/*
 * Plays the whole tutorial in one run, from an empty save to the last phase. A table of actions
 * drives the pointer, and after each one the live phase, the saved phase, the panels and the hand
 * are compared with the table. The money held at each phase change is kept in moneyAtStep and
 * matched at the end with the analytics reports. The order of the table matters, since each action
 * starts from the state the one before it left.
 */
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tutorial_fixture.h"

namespace TutorialTests {
namespace {

// One thing the player does and the tutorial step it leaves the game at.
struct Action {
    // Shown in the failure trace, as all the actions share one loop.
    const char* what;
    std::function<void()> act;
    // The phase after the action, which may equal the one before it: the tap while short of 5
    // stays at 2.
    int phase;
    std::array<bool, 3> panels;  // buying, tapping, merging
};

TEST_F(TutorialTest, ANewPlayerIsLedThroughEveryStepWithThePointer) {
    StartAt(0);
    EXPECT_EQ(Ui().tutorialPhase, 0);
    EXPECT_EQ(Panels(), (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(Ui().gearCost->text, "免费");
    for (const char* hidden :
         {"Canvas/HUD/NextLevelButton", "Canvas/UpButton", "Canvas/HUD/FreeGearButton"}) {
        EXPECT_FALSE(world.Find(hidden)->activeSelf()) << hidden;
    }

    std::vector<double> moneyAtStep;
    const Action actions[] = {
        {"buy the free gear", [&] { TapBuyButton(); }, 1, {false, false, false}},
        {"put it on the train",
         [&] { Drag(GearInPlay(0), TrainPlace().transform().position()); },
         2,
         {false, true, false}},
        {"tap while short of 5", [&] { TapOpenBoard(); }, 2, {false, true, false}},
        {"tap with 5 earned",
         [&] {
             EarnUpTo(5);
             TapOpenBoard();
         },
         3,
         {true, false, false}},
        {"buy a second gear",
         [&] {
             // The price is read once, before the wait, and the wallet is then filled up to it.
             EarnUpTo(Score().GetCurrentGearCost());
             TapBuyButton();
         },
         4,
         {false, false, true}},
        {"merge the two",
         [&] { Drag(GearInPlay(0), GearInPlay(1).transform().position()); },
         5,
         {false, false, false}},
        {"put the merged gear on the train",
         [&] { Drag(GearInPlay(0), TrainPlace().transform().position()); },
         6,
         {false, true, false}},
    };
    for (const Action& action : actions) {
        SCOPED_TRACE(action.what);
        // A fatal failure inside a helper such as EarnUpTo leaves just that helper; this wrapper
        // makes it end the test too.
        ASSERT_NO_FATAL_FAILURE(action.act());
        // Records money just when the phase has moved on. After phase 2 the list holds two
        // entries, so the tap that stays at 2 adds none, and the next tap, reaching 3, adds the
        // third.
        if (moneyAtStep.size() < static_cast<std::size_t>(action.phase)) {
            moneyAtStep.push_back(Score().money);
        }
        EXPECT_EQ(Ui().tutorialPhase, action.phase);
        EXPECT_EQ(prefs.GetInt("tutorialPhase", 0), action.phase);
        EXPECT_EQ(Panels(), action.panels);
        EXPECT_TRUE(Hand().activeSelf());
    }
    EXPECT_NE(Ui().gearCost->text, "免费");
    EXPECT_EQ(GearInPlay(0).level, 2);

    // Five presses leave the phase at 6 and the sixth moves it to 7.
    for (int press = 1; press <= 6; ++press) {
        TapOpenBoard();
        EXPECT_EQ(Ui().tutorialPhase, press < 6 ? 6 : kLastPhase) << "press " << press;
    }
    // The seventh entry, for the step the loop above has just passed.
    moneyAtStep.push_back(Score().money);
    EXPECT_EQ(prefs.GetInt("tutorialPhase", 0), kLastPhase);
    EXPECT_EQ(Panels(), (std::array<bool, 3>{false, false, false}));
    for (const char* shown :
         {"Canvas/HUD/NextLevelButton", "Canvas/UpButton", "Canvas/HUD/FreeGearButton"}) {
        EXPECT_TRUE(world.Find(shown)->activeSelf()) << shown;
    }
    runner.StepSeconds(3);
    EXPECT_FALSE(Hand().activeSelf()) << "the hint stays gone";

    // Each report tells the money of its moment, which the wallet can only have grown from
    // by the end of the action (purchases pay before they report).
    const std::vector<StepReport> reports = StepReports();
    ASSERT_EQ(reports.size(), moneyAtStep.size());
    // Entry i belongs to step i + 1 in both lists.
    for (std::size_t i = 0; i < reports.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        EXPECT_EQ(reports[i].level, static_cast<int32_t>(i + 1));
        ASSERT_FALSE(reports[i].money.empty());
        EXPECT_LE(std::stod(reports[i].money), moneyAtStep[i]) << reports[i].money;
    }
    EXPECT_EQ(reports[0].money, "0") << "the first gear is free";
    EXPECT_GE(std::stod(reports[2].money), 5) << "a tap counts once 5 is earned";
}

}  // namespace
}  // namespace TutorialTests
