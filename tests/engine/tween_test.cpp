/*
 * Steps a small world by fixed amounts of time and compares what tweens have done to transforms,
 * components and plain variables with values worked out by hand. The fixture owns the world, one
 * object to move and a completion counter; a test creates tweens, calls Steps and reads the
 * result. Tweens advance inside World::Step, so the checks depend on exact step counts. Durations
 * and delays are multiples of an eighth of a second, which keeps the progress after each step easy
 * to work out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/tween/tweens.h"
#include "engine/world.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Quat;
using engine::Tween;
using engine::Vec3;
using engine::World;
namespace tween = engine::tween;

// 1/60 has no exact binary form, so sixty of these need not add up to exactly 1.
constexpr float kFrame = 1.0f / 60;
constexpr float kEighth = 0.125f;  // exact in binary, so sampled values are exact too

// Gives the tests a component with a plain field, to be tweened through a getter and a setter
// rather than through a transform.
class Tint : public engine::ComponentOf<Tint> {
public:
    Color color{1, 1, 1, 1};
};

class TweenTest : public ::testing::Test {
protected:
    void Steps(int count, float dt = kEighth) {
        for (int i = 0; i < count; ++i)
            world.Step(dt);
    }
    float X() const { return o->transform().localPosition.x; }

    // Must be declared before o, which is created from it: members are initialised in declaration
    // order.
    World world;
    GameObject* o = world.activeScene().CreateObject("o");
    int completions = 0;
    // Captures this, so the copies handed to several tweens all add to the one counter.
    std::function<void()> countCompletion = [this] { ++completions; };
};

// Whatever rounding sixty frames of 1/60 gather, the tween may finish neither a frame early nor a
// frame late, and its last write is the end value itself rather than an interpolated one.
TEST_F(TweenTest, CompletesOnItsLastFrameWithTheExactEndValueOnce) {
    o->transform().localPosition = {0.1f, 0.2f, 0.3f};
    const Vec3 end{0.7f, 1.3f, -2.9f};
    tween::LocalMove(*o, end, 1.0f).OnComplete(countCompletion);
    Steps(59, kFrame);
    EXPECT_NE(o->transform().localPosition, end);
    EXPECT_EQ(completions, 0);
    Steps(1, kFrame);
    EXPECT_EQ(o->transform().localPosition, end);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween::IsTweening(*o));
    // Stepping on shows that a finished tween does not report its completion again.
    Steps(10, kFrame);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ReadsStartValuesAtTheFirstStepAfterChainedSetters) {
    Tween t = tween::LocalMove(*o, {8, 0, 0}, 1.0f).SetEase(Ease::Linear);
    o->transform().localPosition.x = 4;  // after creation, before the first step
    // The start is read here as 4, not as the 0 it was at creation, so an eighth of the way to 8
    // is 4 + 4 * 0.125 = 4.5.
    Steps(1);
    EXPECT_FLOAT_EQ(X(), 4.5f);
    EXPECT_TRUE(t.IsActive());
}

TEST_F(TweenTest, DelayHoldsTheStartUntilItHasPassed) {
    tween::LocalMove(*o, {1, 0, 0}, 0.5f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .OnComplete(countCompletion);
    // The delay of 0.5 s is four steps; after three of them the tween has not yet read its start.
    Steps(3);
    o->transform().localPosition.x = -1;  // still waiting: this becomes the start
    // The fourth step uses up the delay exactly and leaves x at the new start of -1. Two more
    // steps are half of the duration, -1 + 2 * 0.5 = 0, and the last two reach 1.
    Steps(1);
    EXPECT_FLOAT_EQ(X(), -1);
    Steps(2);
    EXPECT_FLOAT_EQ(X(), 0);
    Steps(2);
    EXPECT_FLOAT_EQ(X(), 1);
    EXPECT_EQ(completions, 1);
}

// The offset is added to the value found when the delay ends, after two steps, not to the one at
// creation: 5 + 2 = 7, where the earlier y of 1 would give 3.
TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    o->transform().localPosition.y = 1;
    tween::LocalMoveY(*o, 2, 0.5f).SetRelative().SetDelay(0.25f);
    Steps(1);
    o->transform().localPosition.y = 5;
    Steps(10);
    EXPECT_FLOAT_EQ(o->transform().localPosition.y, 7);
}

// A plain Kill leaves x at 0.25, two eighths of the way, and reports nothing. Kill(true) jumps to
// the end value and runs OnComplete, so of the two tweens sharing the counter one adds to it.
TEST_F(TweenTest, KillStopsWhereItIsUnlessAskedToComplete) {
    Tween stopped =
        tween::LocalMove(*o, {1, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete(countCompletion);
    GameObject* other = world.activeScene().CreateObject("other");
    Tween finished = tween::Scale(*other, 3, 1.0f).OnComplete(countCompletion);
    Steps(2);
    stopped.Kill();
    finished.Kill(true);
    Steps(4);
    EXPECT_FLOAT_EQ(X(), 0.25f);
    EXPECT_EQ(other->transform().localScale, (Vec3{3, 3, 3}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(stopped.IsActive());
    EXPECT_FALSE(finished.IsActive());
}

// Tweens belong to a target, which is either the object or one of its components; killing by
// object has to reach both kinds and leave other objects alone.
TEST_F(TweenTest, KillTweensOfEndsEveryTweenOfTheObjectAndItsComponents) {
    Tint* tint = o->AddComponent<Tint>();
    GameObject* other = world.activeScene().CreateObject("other");
    tween::LocalMove(*o, {1, 0, 0}, 1.0f).OnComplete(countCompletion);
    tween::To(
        tint, [tint] { return tint->color; }, [tint](Color c) { tint->color = c; },
        Color{0, 0, 0, 0}, 1.0f)
        .OnComplete(countCompletion);
    tween::LocalMove(*other, {1, 0, 0}, 1.0f);
    Steps(1);
    ASSERT_TRUE(tween::IsTweening(*o));
    ASSERT_TRUE(tween::IsTweening(*tint));
    // The ease is left at its default here, so the place where the tween stopped is recorded
    // instead of worked out.
    float x = X();
    tween::KillTweensOf(*o);
    EXPECT_FALSE(tween::IsTweening(*o));
    EXPECT_FALSE(tween::IsTweening(*tint));
    EXPECT_TRUE(tween::IsTweening(*other));
    // Eleven steps in all are 1.375 s, enough for the untouched one-second tween to reach its end.
    Steps(10);
    EXPECT_EQ(X(), x);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(other->transform().localPosition.x, 1);
}

struct LoopCase {
    int loops;
    LoopType type;
    std::vector<float> xs;  // after each step of an eighth of a second
};

// One pass of 0.5 s takes four steps of 0.25 each. A step that lands on the end of a pass shows
// that pass's last value, so Restart gives 1 before it goes on with 0.25, not 0. Yoyo runs even
// passes backwards, so two loops finish at 0.
TEST_F(TweenTest, LoopsPlayTheirCountThenComplete) {
    const LoopCase cases[] = {
        {2, LoopType::Restart, {0.25f, 0.5f, 0.75f, 1, 0.25f, 0.5f, 0.75f, 1, 1}},
        {2, LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0}},
        {3, LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0.25f}},
        {-1, LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0.25f}},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.loops);
        o->transform().localPosition = {};
        completions = 0;
        Tween t = tween::LocalMove(*o, {1, 0, 0}, 0.5f)
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, c.type)
                      .OnComplete(countCompletion);
        std::vector<float> xs;
        for (std::size_t i = 0; i < c.xs.size(); ++i) {
            Steps(1);
            xs.push_back(X());
        }
        // Exact comparison works because eighths and quarters have exact binary forms.
        EXPECT_EQ(xs, c.xs);
        // Nine sampled steps plus four make thirteen, one more than the twelve that three loops
        // need; the case with -1 loops is still running.
        Steps(4);
        EXPECT_EQ(completions, c.loops < 0 ? 0 : 1);
        EXPECT_EQ(t.IsActive(), c.loops < 0);
        // Stops the endless tween; the counted ones have finished by now, so there the handle is
        // already inactive.
        t.Kill();
    }
}

TEST_F(TweenTest, DestroyedTargetDropsTheTweenSilently) {
    int updates = 0;
    Tween t = tween::Scale(*o, 2, 1.0f).OnUpdate([&] { ++updates; }).OnComplete(countCompletion);
    Steps(2);
    world.Destroy(*o);
    Steps(1);  // the object is gone at the end of this frame
    // Taken after the frame in which the object goes, since updates may still run during that
    // frame; from here on there must be none.
    int updatesBefore = updates;
    Steps(10);
    EXPECT_EQ(updates, updatesBefore);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(t.IsActive());
}

// Deactivating the object does not pause its tweens: four steps cover the 0.5 s and x arrives at
// 1.
TEST_F(TweenTest, InactiveTargetKeepsTweening) {
    tween::LocalMove(*o, {1, 0, 0}, 0.5f);
    o->SetActive(false);
    Steps(4);
    EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, UnscaledTweenRunsWhileGameTimeStands) {
    GameObject* other = world.activeScene().CreateObject("other");
    // With a scale of 0 the four steps add no game time, but still 0.5 s of unscaled time, exactly
    // the duration of the first tween.
    engine::Time::SetTimeScale(0);
    tween::LocalMove(*o, {1, 0, 0}, 0.5f).SetUnscaledTime();
    tween::LocalMove(*other, {1, 0, 0}, 0.5f);
    Steps(4);
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(other->transform().localPosition.x, 0);
}

// Paused time is not caught up later: one step gives 0.25, three paused steps add nothing, and the
// next one gives 0.5.
TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
    Tween t = tween::LocalMove(*o, {1, 0, 0}, 0.5f).SetEase(Ease::Linear);
    Steps(1);
    t.Pause();
    Steps(3);
    EXPECT_FLOAT_EQ(X(), 0.25f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Steps(1);
    EXPECT_FLOAT_EQ(X(), 0.5f);
}

// World tweens under a turned, moved parent end at their world values; a tween of y alone
// leaves x and z to whatever else moves them meanwhile.
TEST_F(TweenTest, TransformTweensWriteTheirOwnValue) {
    GameObject* parent = world.activeScene().CreateObject("parent");
    parent->transform().localPosition = {10, 0, 0};
    parent->transform().localRotation = Quat::Euler(0, 90, 0);
    GameObject* mover = world.activeScene().CreateObject("mover");
    GameObject* turner = world.activeScene().CreateObject("turner");
    mover->SetParent(parent);
    turner->SetParent(parent);
    o->transform().localPosition = {1, 2, 3};
    tween::LocalMoveY(*o, 5, 0.5f);
    tween::Scale(*o, 2, 0.5f);
    tween::Move(*mover, {4, 4, 4}, 0.5f);
    tween::Rotate(*turner, {0, 0, 45}, 0.5f);
    Steps(1);
    // Changed in the middle of the tween: a tween of y that wrote back the whole position would
    // put x back to 1.
    o->transform().localPosition.x = 7;
    Steps(3);
    EXPECT_EQ(o->transform().localPosition, (Vec3{7, 5, 3}));
    EXPECT_EQ(o->transform().localScale, (Vec3{2, 2, 2}));
    EXPECT_LT(engine::Distance(mover->transform().position(), {4, 4, 4}), 1e-4f);
    // Guards against writing the world target into the local position. Less the parent's offset
    // the target is (-6, 4, 4), and undoing the quarter turn swaps x and z up to sign, so local z
    // is 6 in size, at least 2 away from 4.
    EXPECT_GT(engine::Distance(mover->transform().localPosition, {4, 4, 4}), 1);
    EXPECT_NEAR(engine::Angle(turner->transform().rotation(), Quat::Euler(0, 0, 45)), 0, 0.01);
}

TEST_F(TweenTest, RotationsGoTheShortWayOrBeyondAFullTurn) {
    GameObject* spinner = world.activeScene().CreateObject("spinner");
    tween::LocalRotate(*o, {0, 0, 270}, 0.5f).SetEase(Ease::Linear);
    // A quaternion for 720 degrees is the same orientation as none, so the short way would not
    // turn at all; Beyond360 keeps the full angle.
    tween::LocalRotate(*spinner, {0, 0, 720}, 1.0f, engine::RotateMode::Beyond360)
        .SetEase(Ease::Linear);
    Steps(2);
    // The short way to 270 is -90 degrees; half of it is -45.
    EXPECT_NEAR(engine::Angle(o->transform().localRotation, Quat::Euler(0, 0, -45)), 0, 0.01);
    // A quarter of two full turns is a half turn.
    EXPECT_NEAR(engine::Angle(spinner->transform().localRotation, Quat::Euler(0, 0, 180)), 0, 0.01);
}

// The offset is applied to the rotation at the start: 30 - 45 = -15 degrees about y.
TEST_F(TweenTest, RelativeRotationTurnsByTheOffset) {
    o->transform().localRotation = Quat::Euler(0, 30, 0);
    tween::LocalRotate(*o, {0, -45, 0}, 0.5f, engine::RotateMode::Beyond360).SetRelative();
    Steps(4);
    EXPECT_NEAR(engine::Angle(o->transform().localRotation, Quat::Euler(0, -15, 0)), 0, 0.01);
}

TEST_F(TweenTest, ShakeRepeatsForASeedStaysWithinStrengthAndReturns) {
    // Seeds and puts the object back before each shake, so runs differ in their seed alone. Sixty
    // frames cover the whole second, which ends one shake before the next begins.
    auto run = [this](uint64_t seed) {
        engine::Random::Seed(seed);
        o->transform().localPosition = {5, 5, 5};
        tween::Shake(*o, 1.0f, 2.0f, 10, 90);
        std::vector<Vec3> path;
        for (int i = 0; i < 60; ++i) {
            world.Step(kFrame);
            path.push_back(o->transform().localPosition);
        }
        return path;
    };
    std::vector<Vec3> first = run(7);
    EXPECT_EQ(first, run(7));
    EXPECT_NE(first, run(8));
    EXPECT_EQ(first.back(), (Vec3{5, 5, 5}));
    // The bound holds for x and y separately, and z is not shaken.
    for (Vec3 p : first) {
        EXPECT_LE(std::abs(p.x - 5), 2.0f);
        EXPECT_LE(std::abs(p.y - 5), 2.0f);
        EXPECT_EQ(p.z, 5);
    }
}

// The setter gets its first value after one step, not the start value: each step takes off 6.5 / 4
// = 1.625. After the exact 0 of the fourth step the last two steps call nothing.
TEST_F(TweenTest, FloatHandsEveryValueToItsSetterAndEndsExactly) {
    std::vector<float> seen;
    tween::Float(nullptr, 6.5f, 0, 0.5f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    Steps(6);
    EXPECT_EQ(seen, (std::vector<float>{4.875f, 3.25f, 1.625f, 0}));
}

// Both tweens write the same variable, so the one stepped last decides its sign; the later one
// goes towards -1.
TEST_F(TweenTest, TweensStepInCreationOrder) {
    float value = 0;
    auto set = [&](float v) { value = v; };
    tween::Float(nullptr, 0, 1, 1.0f, set);
    tween::Float(nullptr, 0, -1, 1.0f, set);
    Steps(1);
    EXPECT_LT(value, 0);
}

TEST_F(TweenTest, CallbacksMayCreateAndKillTweens) {
    GameObject* other = world.activeScene().CreateObject("other");
    // A pulse: each completion starts the next swing, which first moves on the next frame.
    int swings = 0;
    // Passes itself on by reference, so it has to outlive the tweens that call it.
    std::function<void()> pulse = [&] {
        ++swings;
        if (swings < 3) tween::LocalMoveY(*o, float(swings), 0.25f).OnComplete(pulse);
    };
    tween::LocalMoveY(*o, 0, 0.25f).OnComplete(pulse);
    Tween later;
    // The mover steps before the scale tween, as it was created first, and kills it before its
    // first write. It captures later by reference because the handle is assigned only on the next
    // line.
    tween::LocalMove(*other, {1, 0, 0}, 0.5f).OnUpdate([&] { later.Kill(); });
    later = tween::Scale(*other, 2, 0.5f);
    Tween self = tween::Float(nullptr, 0, 1, 1.0f, [](float) {});
    // The captured copy of the handle controls the same tween, which here completes itself from
    // inside its own update and must report that once.
    self.OnUpdate([self] { self.Kill(true); }).OnComplete(countCompletion);

    Steps(1);
    EXPECT_EQ(other->transform().localScale, Vec3::One());
    EXPECT_EQ(completions, 1);
    // Step two ends the first swing and creates the next; step three moves that one. Halfway
    // through its 0.25 s the default ease is at 0.75, where a linear one would be at 0.5.
    Steps(2);
    EXPECT_EQ(swings, 1);
    EXPECT_FLOAT_EQ(o->transform().localPosition.y, 0.75f);  // one step of the new swing
    Steps(5);
    EXPECT_EQ(swings, 3);
    EXPECT_EQ(o->transform().localPosition.y, 2);
}

}  // namespace
