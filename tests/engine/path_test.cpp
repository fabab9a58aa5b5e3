/*
 * Tests that a path is measured by distance in world space and that a follower turns speed and
 * time into a share of that distance. The fixture builds a path and a rider for each test, and the
 * follower moves the object it sits on.
 */
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/path/path.h"
#include "engine/path/path_follower.h"
#include "engine/world.h"

namespace {

using engine::Vec3;

class PathTest : public ::testing::Test {
protected:
    // A straight path of 4 units along x from (1, 0, 0), through a middle point.
    void SetUp() override {
        engine::GameObject* line = world.activeScene().CreateObject("Path");
        line->transform().localPosition = {1, 0, 0};
        path = line->AddComponent<engine::Path>();
        // The points are unevenly spaced, 1 and then 3 units apart, so half the length (x = 3)
        // differs from the middle point (x = 2).
        path->SetPoints({{0, 0, 0}, {1, 0, 0}, {4, 0, 0}});
        rider = world.activeScene().CreateObject("Rider");
        follower = rider->AddComponent<engine::PathFollower>();
        follower->spline = path;
    }

    engine::World world;
    engine::Path* path = nullptr;
    engine::GameObject* rider = nullptr;
    engine::PathFollower* follower = nullptr;
};

TEST_F(PathTest, FractionsAreShareOfTheLengthInTheWorld) {
    EXPECT_NEAR(path->Length(), 4, 1e-3);
    struct Case {
        double percent;
        float x;
    };
    // Shares outside 0 to 1 clamp to the ends, x = 1 and x = 5.
    for (Case c : {Case{-1, 1}, Case{0, 1}, Case{0.25, 2}, Case{0.5, 3}, Case{1, 5}, Case{2, 5}}) {
        EXPECT_NEAR(path->EvaluatePosition(c.percent).x, c.x, 0.02) << c.percent;
    }
}

TEST_F(PathTest, AFollowerRidesAtItsSpeedAndStopsAtTheEnd) {
    follower->SetPercent(0.25);
    EXPECT_NEAR(rider->transform().position().x, 2, 0.02);
    follower->followSpeed = 2;
    world.Step(0.5f);
    EXPECT_NEAR(rider->transform().position().x, 2, 0.02);  // following is off
    follower->follow = true;
    world.Step(0.5f);
    EXPECT_NEAR(rider->transform().position().x, 3, 0.02);
    EXPECT_NEAR(follower->percent(), 0.5, 0.01);
    // Two more steps reach the end; the other eight must not carry the rider past it.
    for (int i = 0; i < 10; ++i)
        world.Step(0.5f);
    EXPECT_DOUBLE_EQ(follower->percent(), 1);
    EXPECT_NEAR(rider->transform().position().x, 5, 1e-3);
}

}  // namespace
