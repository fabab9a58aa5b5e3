/*
 * Samples time-driven parts of the kit frame by frame: a repeating timer, a scale pulse and a fade
 * pulse. The pulses are judged by the lowest and highest value seen in a window of time, so a test
 * needs no exact frame for the turning point.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/time.h"
#include "engine/ui/canvas_group.h"
#include "kit_fixture.h"
#include "ui/kit/tovik_timer.h"

namespace KitTests {
namespace {

TEST_F(KitTest, RepeatLetsThroughAtOnceThenOncePerPeriod) {
    Load(json::array());
    // Starting at 10 s shows that the first pass is immediate even when the clock is far from
    // zero.
    while (engine::Time::time() < 10)
        Step();
    const double start = engine::Time::time();
    Spindrel::UI::TovikTimer timer;
    std::vector<double> fired;
    while (engine::Time::time() < start + 5) {
        if (timer.Repeat(2)) fired.push_back(engine::Time::time());
        Step();
    }
    // With a period of 2 s, a span of 5 s has room for passes at about 0, 2 and 4 s.
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_EQ(fired[0], start);
    EXPECT_GE(fired[1], start + 2);
    EXPECT_LT(fired[1], start + 2 + kFrame);
    EXPECT_GE(fired[2], fired[1] + 2);
}

// The lowest and highest value `read` gives over the next `seconds`.
template <class Read>
std::pair<float, float> RangeOver(KitTest& test, double seconds, Read read) {
    // The value before the first step belongs to the range too.
    std::pair<float, float> range{read(), read()};
    for (double t = 0; t < seconds; t += KitTest::kFrame) {
        test.StepSeconds(KitTest::kFrame);
        range = {std::min(range.first, read()), std::max(range.second, read())};
    }
    return range;
}

TEST_F(KitTest, TheScalePulseShrinksFirstThenSwingsUpAndDown) {
    Load(CanvasWith({Element("Badge", {{{"type", "UIScaleEffect"},
                                        {"scaleSpeedTime", 1},
                                        {"minScale", 0.5},
                                        {"maxScale", 2}}})}));
    const engine::Transform& badge = world.Find("Canvas/Badge")->transform();
    auto scale = [&badge] { return badge.localScale.x; };
    // Ends just after the low point at 1 s. The next windows run from about 1.05 to 2.05 s and on
    // to 3.05 s, so each holds one turning point: the high at 2 s, the low at 3 s.
    const auto [low, firstHigh] = RangeOver(*this, 1.05, scale);
    EXPECT_NEAR(low, 0.5, 1e-3);
    EXPECT_NEAR(firstHigh, 1, 1e-3);  // never above where it started
    EXPECT_NEAR(RangeOver(*this, 1, scale).second, 2, 1e-3);
    EXPECT_NEAR(RangeOver(*this, 1, scale).first, 0.5, 1e-3);
}

TEST_F(KitTest, TheFadePulseGoesDownAndBackToFull) {
    Load(CanvasWith(
        {Element("Hint", {{{"type", "UIFadeInOutEffect"}, {"fadeValeu", 0.2}, {"fadeTime", 1}}})}));
    const auto* group = world.Find("Canvas/Hint")->GetComponent<engine::CanvasGroup>();
    auto alpha = [group] { return group->alpha; };
    EXPECT_NEAR(RangeOver(*this, 1.05, alpha).first, 0.2, 1e-3);
    EXPECT_NEAR(RangeOver(*this, 1, alpha).second, 1, 1e-3);
    EXPECT_NEAR(RangeOver(*this, 1, alpha).first, 0.2, 1e-3);
}

}  // namespace
}  // namespace KitTests
