/*
 * Watches the tutorial hand frame by frame to check the two kinds of hint: a pulse that scales it
 * in place and a drag that carries it between two points. Each parameterised test starts from a
 * save at a given phase, turns a Spot into screen pixels and compares the hand with it. The
 * remaining tests cover a hint with nothing to point at and hints replaced while they still run.
 * Frame counts assume 60 frames per second, so 120 frames are the two seconds of a drag.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/transform.h"
#include "engine/tween/tweens.h"
#include "tutorial_fixture.h"

namespace TutorialTests {
namespace {

using Board = BoardTests::SelectionTest::SavedBoard;
using engine::Vec2;

float Distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// What a hint points at.
enum class Spot { BuyButton, TrainPlace, FirstGear, SecondGear };

class HintTest : public TutorialTest {
protected:
    // Looks the object up at each call, so the game must be started, and the gear spots need that
    // gear in play.
    Vec2 PixelOf(Spot spot) {
        switch (spot) {
            case Spot::BuyButton:
                return BuyButtonPixel();
            case Spot::TrainPlace:
                return BoardPixel(TrainPlace());
            case Spot::FirstGear:
                return BoardPixel(GearInPlay(0).gameObject());
            case Spot::SecondGear:
                return BoardPixel(GearInPlay(1).gameObject());
        }
        // Reached by no listed Spot; it gives the function a value on the path after the switch.
        return {};
    }

    // The hand's scale (x) at every frame for `seconds`.
    std::vector<float> ScalesOver(double seconds) {
        std::vector<float> scales;
        for (double t = 0; t < seconds; t += runner.frameTime()) {
            // Steps before sampling, so the first value belongs to the frame after the call.
            runner.Step();
            scales.push_back(Hand().transform().localScale.x);
        }
        return scales;
    }
};

// A pulsing hint: where the hand stands, raised by a share of the screen height, and how much
// it grows.
struct PulseCase {
    const char* name;
    int phase;
    Spot spot;
    // A share of the screen height: 0.035 on a screen 1000 pixels high lifts the hand by 35
    // pixels.
    float raise;
    float factor;
    std::array<bool, 3> panels;
    // GoogleTest finds this by argument type and prints the case name instead of the raw bytes of
    // the struct.
    friend void PrintTo(const PulseCase& c, std::ostream* os) { *os << c.name; }
};

class PulseHintTest : public HintTest, public ::testing::WithParamInterface<PulseCase> {};

TEST_P(PulseHintTest, TheHandPulsesInPlaceUntilTheStepChanges) {
    const PulseCase& c = GetParam();
    StartAt(c.phase, {{"gearLevelsPerParent0", 1}});
    EXPECT_EQ(Panels(), c.panels);
    ASSERT_TRUE(Hand().activeSelf());
    Vec2 at = PixelOf(c.spot);
    at.y += c.raise * static_cast<float>(engine::Screen::height());
    ExpectHandAt(at);

    const std::vector<float> scales = ScalesOver(1.2);  // three pulses
    // The loose tolerance allows for a peak that falls between two frames.
    EXPECT_NEAR(*std::max_element(scales.begin(), scales.end()), c.factor, 0.01f);
    // The low end is the normal size, so the hand grows and comes back but does not shrink below
    // it.
    EXPECT_NEAR(*std::min_element(scales.begin(), scales.end()), 1, 1e-4f);
    ExpectHandAt(at);
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Steps, PulseHintTest,
    ::testing::Values(
        PulseCase{"BuyTheFirstGear", 0, Spot::BuyButton, 0.035f, 1.3f, {true, false, false}},
        PulseCase{"TapToEarn", 2, Spot::TrainPlace, 0, 1.2f, {false, true, false}},
        PulseCase{"BuyASecondGear", 3, Spot::BuyButton, 0.03f, 1.2f, {true, false, false}},
        PulseCase{"TapAgain", 6, Spot::TrainPlace, 0, 1.2f, {false, true, false}}),
    [](const auto& tested) { return tested.param.name; });

// A dragging hint from a save at its step.
struct DragCase {
    const char* name;
    int phase;
    // Gear levels by save key. The merged case uses level 2, which is what two level 1 gears give.
    Board board;
    Spot from;
    Spot to;
    std::array<bool, 3> panels;
    friend void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }
};

class DragHintTest : public HintTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragHintTest, TheHandMovesFromOnePointToTheOtherEveryTwoSeconds) {
    const DragCase& c = GetParam();
    StartAt(c.phase, c.board);
    EXPECT_EQ(Panels(), c.panels);
    ASSERT_TRUE(Hand().activeSelf());
    const Vec2 from = PixelOf(c.from);
    const Vec2 to = PixelOf(c.to);
    // Keeps the points far enough apart for the 20 pixel jump and the half pixel arrival below to
    // mean something.
    ASSERT_GT(Distance(from, to), 50);
    EXPECT_LT(Distance(HandPixel(), from), Distance(HandPixel(), to)) << "it sets out";

    // Frames at which the hand is at the end point, and at which it jumps back to the start.
    std::vector<int> arrivals;
    std::vector<int> restarts;
    float last = Distance(HandPixel(), from);
    // Five seconds. The hint began shortly before the loop, so its restarts fall near frames 114
    // and 234, and a third, near 354, lies outside.
    for (int frame = 0; frame < 300; ++frame) {
        runner.Step();
        const float fromStart = Distance(HandPixel(), from);
        if (Distance(HandPixel(), to) < kPixelSlack) arrivals.push_back(frame);
        // Moving outwards raises this distance, so a drop of over 20 pixels in one frame is the
        // jump back: 80 to 0 counts, 80 to 79 does not.
        if (fromStart < last - 20) restarts.push_back(frame);
        last = fromStart;
    }
    ASSERT_FALSE(arrivals.empty()) << "it reaches the end point";
    ASSERT_EQ(restarts.size(), 2u) << "it starts over every two seconds";
    EXPECT_EQ(restarts[1] - restarts[0], 120);
    // A drag leaves the size alone, so a scale other than one would be left from a pulse.
    EXPECT_EQ(Hand().transform().localScale, engine::Vec3::One());
}

INSTANTIATE_TEST_SUITE_P(Steps, DragHintTest,
                         ::testing::Values(DragCase{"FirstGearToTheTrain",
                                                    1,
                                                    {{"gearLevelsPerPlace0", 1}},
                                                    Spot::FirstGear,
                                                    Spot::TrainPlace,
                                                    {false, false, false}},
                                           DragCase{"MergeTheTwoGears",
                                                    4,
                                                    {{"gearLevelsPerParent0", 1},
                                                     {"gearLevelsPerPlace2", 1}},
                                                    Spot::FirstGear,
                                                    Spot::SecondGear,
                                                    {false, false, true}},
                                           DragCase{"MergedGearToTheTrain",
                                                    5,
                                                    {{"gearLevelsPerPlace1", 2}},
                                                    Spot::FirstGear,
                                                    Spot::TrainPlace,
                                                    {false, false, false}}),
                         [](const auto& tested) { return tested.param.name; });

TEST_F(HintTest, WithNoGearToPointAtTheHandWaitsHidden) {
    // Merging needs two gears and this save has one. The panel still shows, but the hand has no
    // second point to go to.
    StartAt(4, {{"gearLevelsPerPlace0", 1}});
    EXPECT_EQ(Panels(), (std::array<bool, 3>{false, false, true}));
    EXPECT_FALSE(Hand().activeSelf());
    // Longer than one two-second drag, so a hint that started late would be seen.
    runner.StepSeconds(2.5);
    EXPECT_FALSE(Hand().activeSelf());
}

// Steps that change mid-pulse, again and again, leave one hint running with the hand at rest.
TEST_F(HintTest, EachStepReplacesTheHintBeforeIt) {
    StartAt(1, {{"gearLevelsPerPlace0", 1}});
    for (int round = 0; round < 5; ++round) {
        // The phase goes up by one from each value, giving steps 2, 3 and 1. Five frames are about
        // 0.08 s, well inside a 0.4 s pulse, so the pulses are cut off while the hand is enlarged.
        for (const int from : {1, 2, 0}) {  // pulses at the train and the buy button, a drag
            Ui().tutorialPhase = from;
            Ui().IncreaseTutorialPhaseValue();
            runner.Step(5);
        }
    }
    EXPECT_EQ(Ui().tutorialPhase, 1);
    // The last change led to the drag of step 1, which must undo the scale of the pulse it
    // interrupted.
    EXPECT_EQ(Hand().transform().localScale, engine::Vec3::One());

    Ui().tutorialPhase = 1;
    Ui().IncreaseTutorialPhaseValue();
    const std::vector<float> scales = ScalesOver(1);
    // Pulses that piled up or began from an enlarged hand would go past 1.2.
    EXPECT_NEAR(*std::max_element(scales.begin(), scales.end()), 1.2f, 0.01f);

    // With the current routine stopped and the hand's tweens killed, movement in the frames that
    // follow can come just from a hint left running by an earlier step.
    Ui().StopCoroutine(Ui()._tutorialPhaseRoutine);
    engine::tween::KillTweensOf(Hand());
    const engine::Vec3 position = Hand().transform().localPosition;
    const engine::Vec3 scale = Hand().transform().localScale;
    int movedFrames = 0;
    // Three seconds, enough for a leftover drag to go through a full round.
    for (int frame = 0; frame < 180; ++frame) {
        runner.Step();
        const engine::Transform& hand = Hand().transform();
        if (hand.localPosition != position || hand.localScale != scale) ++movedFrames;
    }
    EXPECT_EQ(movedFrames, 0) << "no other hint moves the hand";
}

}  // namespace
}  // namespace TutorialTests
