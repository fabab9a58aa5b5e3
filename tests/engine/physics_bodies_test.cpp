/*
 * Tests how rigid bodies move: falling, forces, sleep, resting contacts, moving parents and
 * repeatable results. The fixture builds balls and a ground in its own world and advances it one
 * fixed step at a time, so expected values can be worked out from the number of steps. Bodies are
 * set up before the first step, and most checks compare positions or velocities after a known
 * count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/world.h"

namespace {

using engine::ForceMode;
using engine::GameObject;
using engine::Rigidbody;
using engine::SphereCollider;
using engine::Vec3;
using engine::World;

constexpr float kFixedStep = 0.02f;
constexpr float kGravity = -9.81f;

// Tells a lasting contact from a flickering one: a body that bounced or was pushed clear of the
// ground would add exits and further enters.
class Counter : public engine::ComponentOf<Counter> {
public:
    int enters = 0;
    int exits = 0;
    void OnCollisionEnter(const engine::Collision&) override { ++enters; }
    void OnCollisionExit(const engine::Collision&) override { ++exits; }
};

class PhysicsBodiesTest : public ::testing::Test {
protected:
    // Relies on the world's fixed step being kFixedStep as well; otherwise steps would no longer
    // equal the number of physics steps and the worked-out values would be off.
    void Run(int steps) {
        for (int i = 0; i < steps; ++i)
            world.Step(kFixedStep);  // one fixed step per frame
    }
    // The body goes on before the collider, and the returned pointer belongs to the world, so it
    // must not outlive the fixture.
    Rigidbody* Ball(const char* name, Vec3 position, bool useGravity, float radius = 0.5f) {
        GameObject* o = world.activeScene().CreateObject(name);
        o->transform().localPosition = position;
        auto* body = o->AddComponent<Rigidbody>();
        body->useGravity = useGravity;
        o->AddComponent<SphereCollider>()->radius = radius;
        return body;
    }
    GameObject* Ground() {  // top face at y = 0
        GameObject* o = world.activeScene().CreateObject("Ground");
        o->transform().localPosition = {0, -0.5f, 0};
        o->AddComponent<engine::BoxCollider>()->size = {20, 1, 20};
        return o;
    }
    static float Y(const Rigidbody* body) { return body->transform().position().y; }

    World world;
};

// With gravity, ten steps give v = -9.81 * 10 * 0.02 = -1.962 and y = 10 - 9.81 * 0.0004 * 55 =
// 9.784. Moving before updating the velocity would use 45 in place of 55 and end near 9.823, well
// outside the tolerance.
struct FallCase {
    bool useGravity;
    bool isKinematic;
    float expectedVelocityY;  // after ten steps
    float expectedY;
};

class FallTest : public PhysicsBodiesTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(FallTest, OnlyDynamicBodiesWithGravityFall) {
    Rigidbody* body = Ball("Ball", {0, 10, 0}, GetParam().useGravity);
    body->isKinematic = GetParam().isKinematic;
    Run(10);
    EXPECT_NEAR(body->velocity.y, GetParam().expectedVelocityY, 1e-4f);
    EXPECT_NEAR(Y(body), GetParam().expectedY, 1e-4f);
}

// Semi-implicit Euler: after n steps v = g·n·dt and the drop is g·dt²·n(n+1)/2.
INSTANTIATE_TEST_SUITE_P(Bodies, FallTest,
                         ::testing::Values(FallCase{true, false, kGravity * 10 * kFixedStep,
                                                    10 + kGravity* kFixedStep* kFixedStep * 55},
                                           FallCase{false, false, 0, 10},
                                           FallCase{true, true, 0, 10}));

// With a mass of 2, Force gives 10 / 2 * 0.02 = 0.1, Impulse gives 10 / 2 = 5, and VelocityChange
// gives 10 whatever the mass.
struct ForceCase {
    ForceMode mode;
    float mass;
    float expectedSpeed;  // for a push of 10 along x
};

class ForceTest : public PhysicsBodiesTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceTest, PushActsOnTheNextStepOnly) {
    Rigidbody* body = Ball("Ball", {}, false);
    body->mass = GetParam().mass;
    body->AddForce({10, 0, 0}, GetParam().mode);
    // A push is stored, not applied at once, so the velocity is still untouched before the step.
    EXPECT_EQ(body->velocity.x, 0);
    Run(1);
    EXPECT_NEAR(body->velocity.x, GetParam().expectedSpeed, 1e-5f);
    Run(2);
    EXPECT_NEAR(body->velocity.x, GetParam().expectedSpeed, 1e-5f);
    // Three steps' worth of travel: the new velocity already moves the body in the step that
    // applies the push. For the impulse that is 5 * 3 * 0.02 = 0.3.
    EXPECT_NEAR(body->transform().position().x, GetParam().expectedSpeed * 3 * kFixedStep, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceTest,
                         ::testing::Values(ForceCase{ForceMode::Force, 2, 10 / 2.0f * kFixedStep},
                                           ForceCase{ForceMode::Impulse, 2, 5},
                                           ForceCase{ForceMode::VelocityChange, 2, 10}));

TEST_F(PhysicsBodiesTest, SleepingBodyStaysUntilWoken) {
    Rigidbody* body = Ball("Ball", {0, 10, 0}, true);
    // Both this velocity and gravity would move an awake body, so an unchanged position proves
    // that the step skips it.
    body->velocity = {1, 0, 0};
    body->Sleep();
    Run(10);
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_EQ(body->transform().position(), (Vec3{0, 10, 0}));

    body->AddForce({0, 0, 50});  // wakes it
    EXPECT_FALSE(body->IsSleeping());
    Run(1);
    EXPECT_GT(body->transform().position().z, 0);
    // Gravity acts again in the same step as the push.
    EXPECT_LT(Y(body), 10);
}

TEST_F(PhysicsBodiesTest, NewContactWakesSleepingBody) {
    Rigidbody* sleeper = Ball("Sleeper", {}, true);
    sleeper->Sleep();
    Rigidbody* dropped = Ball("Dropped", {0, 1.5f, 0}, true);
    // The surfaces start 0.5 apart. The fall covers 0.471 in 15 steps and 0.534 in 16, so the
    // balls meet before the 20 steps are over.
    Run(20);
    EXPECT_FALSE(sleeper->IsSleeping());
    EXPECT_FALSE(dropped->IsSleeping());
}

// A ball dropped on the ground comes to rest on it with one lasting contact; a compound body
// of two balls on child objects rests the same, pushed out once per step, not once per ball.
TEST_F(PhysicsBodiesTest, DroppedBodiesComeToRestWithOneLastingContact) {
    Ground();
    Rigidbody* ball = Ball("Ball", {0, 2, 0}, true);
    auto* ballCounter = ball->gameObject().AddComponent<Counter>();

    Rigidbody* pair = Ball("Pair", {5, 2, 0}, true, 0.25f);
    // Left has a collider but no body of its own, so it counts as part of the body on Pair and its
    // contacts reach the counter there.
    GameObject* left = world.activeScene().CreateObject("Left", &pair->gameObject());
    left->transform().localPosition = {-1, 0, 0};
    left->AddComponent<SphereCollider>()->radius = 0.25f;
    auto* pairCounter = pair->gameObject().AddComponent<Counter>();

    // The ball needs 28 steps to fall 1.5 and the pair 30 to fall 1.75, which leaves over 100
    // steps in which a restless contact would show up.
    Run(150);

    EXPECT_NEAR(Y(ball), 0.5f, 0.01f);
    EXPECT_NEAR(ball->velocity.y, 0, 1e-3f);
    EXPECT_EQ(ballCounter->enters, 1);
    EXPECT_EQ(ballCounter->exits, 0);
    EXPECT_NEAR(Y(pair), 0.25f, 0.01f);
    EXPECT_EQ(pairCounter->enters, 2);  // each child collider touches the ground
    EXPECT_EQ(pairCounter->exits, 0);
}

TEST_F(PhysicsBodiesTest, BodyUnderMovingParentRidesAlong) {
    GameObject* carrier = world.activeScene().CreateObject("Carrier");
    GameObject* coin = world.activeScene().CreateObject("Coin", carrier);
    coin->transform().localPosition = {1, 0, 0};
    auto* body = coin->AddComponent<Rigidbody>();
    body->useGravity = false;
    body->velocity = {0, 0, 1};
    Run(1);
    carrier->transform().localPosition = {10, 0, 0};
    carrier->transform().localRotation = engine::Quat::Euler(0, 90, 0);
    // Read after the carrier has moved and turned, so it already holds the ride. The step may add
    // only the body's own 0.02 along world z; it must not put the coin back where the last step
    // left it.
    Vec3 before = coin->transform().position();
    Run(1);
    // The velocity is in world space, whatever the parent's turn.
    Vec3 expected = before + Vec3{0, 0, kFixedStep};
    EXPECT_NEAR(Distance(coin->transform().position(), expected), 0, 1e-5f);
}

// Two runs of the same scene end bit for bit the same.
TEST(PhysicsDeterminismTest, SameSceneSameResult) {
    auto run = [] {
        World world;
        GameObject* ground = world.activeScene().CreateObject("Ground");
        ground->transform().localPosition = {0, -0.5f, 0};
        ground->AddComponent<engine::BoxCollider>()->size = {20, 1, 20};
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < 12; ++i) {
            GameObject* o = world.activeScene().CreateObject("Ball" + std::to_string(i));
            // The columns are shifted sideways so that the balls hit off centre and scatter, which
            // makes the result sensitive to the order in which contacts are solved.
            o->transform().localPosition = {0.3f * static_cast<float>(i % 3), 1.0f + i, 0.1f * i};
            bodies.push_back(o->AddComponent<Rigidbody>());
            o->AddComponent<SphereCollider>()->radius = 0.4f;
        }
        for (int i = 0; i < 200; ++i)
            world.Step(kFixedStep);
        // Positions are copied out because the world and its bodies are gone when the lambda
        // returns.
        std::vector<Vec3> ends;
        for (Rigidbody* body : bodies)
            ends.push_back(body->transform().position());
        return ends;
    };
    std::vector<Vec3> first = run();
    std::vector<Vec3> second = run();
    // Exact comparison on purpose: a tolerance would hide small differences between the runs.
    EXPECT_EQ(first, second);
}

}  // namespace
