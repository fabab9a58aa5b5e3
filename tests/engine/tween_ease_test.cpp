/*
 * Checks easing curves by value: both ends, continuity in the middle, known points of the plain
 * shapes and overshoot of the back ones.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tween/ease.h"

namespace {

using engine::Ease;

constexpr Ease kAll[] = {Ease::Linear,   Ease::InQuad,    Ease::OutQuad, Ease::InOutQuad,
                         Ease::OutCubic, Ease::InOutSine, Ease::OutBack, Ease::InOutBack};

TEST(EaseTest, EveryEaseRunsFromZeroToOne) {
    for (Ease ease : kAll) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(engine::Evaluate(ease, 0), 0, 1e-6);
        EXPECT_NEAR(engine::Evaluate(ease, 1), 1, 1e-6);
        // Curves made of two halves must meet at 0.5: samples 0.0001 apart may differ by at most
        // 0.001.
        EXPECT_NEAR(engine::Evaluate(ease, 0.5f), engine::Evaluate(ease, 0.5f + 1e-4f), 1e-3);
    }
}

TEST(EaseTest, ShapesBendTheRightWay) {
    EXPECT_FLOAT_EQ(engine::Evaluate(Ease::Linear, 0.25f), 0.25f);
    // Out curves mirror in curves: 1 - 0.5² = 0.75 here, and 1 - 0.5³ = 0.875 for the cubic below.
    EXPECT_FLOAT_EQ(engine::Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(engine::Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(engine::Evaluate(Ease::InOutQuad, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(engine::Evaluate(Ease::InOutSine, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(engine::Evaluate(Ease::OutCubic, 0.5f), 0.875f);
}

TEST(EaseTest, BackShapesOvershoot) {
    float lowest = 1;
    float highest = 0;
    for (int i = 0; i <= 100; ++i) {
        float e = engine::Evaluate(Ease::InOutBack, static_cast<float>(i) / 100);
        lowest = std::min(lowest, e);
        highest = std::max(highest, e);
    }
    // The curve must dip below 0 early and rise above 1 late, by more than 0.05 each.
    EXPECT_LT(lowest, -0.05f);
    EXPECT_GT(highest, 1.05f);
    EXPECT_GT(engine::Evaluate(Ease::OutBack, 0.7f), 1.0f);
}

}  // namespace
