/*
 * Drives an Animator with fixed frame steps and checks which state it is in, its normalized time
 * and the events it fires. The fixture puts the animator and an event log on the same object; each
 * world step advances the animator, which calls the log, and the tests compare the journal with
 * the expected order. One handler calls back into the animator while events are being delivered.
 * The last test loads states from JSON instead of using the fixture's.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/load_context.h"
#include "engine/assets/template_reader.h"
#include "engine/game_object.h"
#include "engine/visual/animation_event_receiver.h"
#include "engine/visual/animator.h"
#include "engine/world.h"

namespace {

using engine::AnimationEvent;
using engine::Animator;
using engine::AnimatorState;
using Journal = std::vector<std::string>;

// Notes every animation event it receives; optionally plays another state on one of them.
class EventLog : public engine::ComponentOf<EventLog>, public engine::AnimationEventReceiver {
public:
    // The event is noted before Play is called, so the one that triggers the switch still appears
    // in the journal. Play then runs inside the animator's own event delivery, and needs the
    // Animator to be on this same object.
    void OnAnimationEvent(std::string_view function) override {
        journal.emplace_back(function);
        if (function == playOn) GetComponent<Animator>()->Play(playState);
    }
    Journal journal;
    std::string playOn;
    std::string playState;
};

// The marks are normalized times in ascending order. Having one at 0 and one at 1 makes a wrap
// visible as "End" followed by "Begin".
const std::vector<AnimationEvent> kEvents = {
    {0, "Begin"}, {0.1f, "Early"}, {0.5f, "Half"}, {1, "End"}};

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        engine::GameObject* o = world.activeScene().CreateObject("pipe");
        animator = o->AddComponent<Animator>();
        // With a length of 1, normalized time equals seconds at speed 1. The two states differ
        // only in looping, and "Loop" comes first because the first state is the one entered when
        // nothing was played.
        animator->states = {{"Loop", 1, true, kEvents}, {"Once", 1, false, kEvents}};
        log = o->AddComponent<EventLog>();
    }
    // Takes steps until the summed time reaches the given seconds. A dt such as 0.125 adds up
    // exactly in binary, so one second is exactly 8 steps; an inexact dt could add an extra one.
    void Run(float seconds, float dt) {
        for (float t = 0; t < seconds; t += dt)
            world.Step(dt);
    }

    engine::World world;
    Animator* animator = nullptr;
    EventLog* log = nullptr;
};

// The start (from) and expectedTime are normalized times, while seconds and dt are world time,
// before the animator's speed is applied.
struct PlayCase {
    std::string name;
    std::string state;
    float speed;
    float from;
    float seconds;
    float dt;
    float expectedTime;
    Journal expectedEvents;
};

TEST_F(AnimatorTest, PlayedStatesAdvanceAndFireEachMarkOncePerPass) {
    const Journal once = {"Begin", "Early", "Half", "End"};
    const Journal twice = {"Begin", "Early", "Half", "End",  "Begin",
                           "Early", "Half",  "End",  "Begin"};
    const std::vector<PlayCase> cases = {
        {"one loop", "Loop", 1, 0, 1, 0.125f, 0, {"Begin", "Early", "Half", "End", "Begin"}},
        {"part of a loop", "Loop", 1, 0, 0.25f, 0.125f, 0.25f, {"Begin", "Early"}},
        {"across the wrap", "Loop", 1, 0.75f, 0.5f, 0.125f, 0.25f, {"End", "Begin", "Early"}},
        {"from a mark",
         "Loop",
         1,
         0.5f,
         1,
         0.125f,
         0.5f,
         {"Half", "End", "Begin", "Early", "Half"}},
        {"speed 2", "Loop", 2, 0, 1, 0.125f, 0, twice},
        {"two passes in one frame", "Loop", 2, 0, 1, 1, 0, twice},
        {"clamped", "Once", 1, 0, 3, 0.125f, 1, once},
        {"standing at speed 0", "Loop", 0, 0.5f, 0.25f, 0.125f, 0.5f, {}},
        {"clamped at speed 2", "Once", 2, 0.3f, 0.25f, 0.125f, 0.8f, {"Half"}},
    };
    for (const PlayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one animator, so the journal is emptied before Play; whatever fires from
        // that call onwards counts for this case.
        log->journal.clear();
        animator->speed = c.speed;
        animator->Play(c.state, 0, c.from);
        Run(c.seconds, c.dt);
        EXPECT_TRUE(animator->IsInState(c.state));
        EXPECT_NEAR(animator->normalizedTime(), c.expectedTime, 1e-5f);
        EXPECT_EQ(log->journal, c.expectedEvents);
    }
}

TEST_F(AnimatorTest, FirstFrameEntersTheFirstStateAndAnEmptyNameReplaysTheCurrentOne) {
    // No Play comes first: this single frame both enters states[0] and advances it by the full
    // 0.25.
    world.Step(0.25f);
    EXPECT_EQ(animator->currentStateName(), "Loop");
    EXPECT_NEAR(animator->normalizedTime(), 0.25f, 1e-5f);

    animator->Play("Once", 0, 0.9f);
    // No frame runs between the calls and the checks, so Play has to take effect at once. The
    // empty name keeps "Once" and only moves its time from 0.9 to 0.4.
    animator->Play("", 0, 0.4f);
    EXPECT_TRUE(animator->IsInState("Once"));
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.4f);
}

TEST_F(AnimatorTest, DisabledAnimatorStandsStill) {
    animator->Play("Loop", 0, 0.2f);
    animator->SetEnabled(false);
    Run(1, 0.125f);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.2f);
    EXPECT_TRUE(log->journal.empty());

    animator->SetEnabled(true);
    Run(0.25f, 0.125f);
    // Only the enabled quarter second counts: 0.2 + 0.25 = 0.45. The second spent disabled is not
    // caught up, and no mark lies between 0.2 and 0.45, so the journal stays empty.
    EXPECT_NEAR(animator->normalizedTime(), 0.45f, 1e-5f);
    EXPECT_EQ(log->journal, Journal{});
}

TEST_F(AnimatorTest, AHandlerThatPlaysAnotherStateEndsThePass) {
    log->playOn = "Early";
    log->playState = "Once";
    animator->speed = 2;
    animator->Play("Loop");
    // At speed 2 this one frame would cover two whole passes of "Loop". The switch at "Early"
    // drops the rest, and no mark of "Once" fires in the same frame, not even its "Begin".
    world.Step(1);
    EXPECT_EQ(log->journal, (Journal{"Begin", "Early"}));
    EXPECT_TRUE(animator->IsInState("Once"));
}

TEST_F(AnimatorTest, BoolParametersKeepTheirLastValue) {
    // A parameter that was never set reads as false.
    EXPECT_FALSE(animator->GetBool("isCoin"));
    animator->SetBool("isCoin", true);
    animator->SetBool("isOpen", false);
    EXPECT_TRUE(animator->GetBool("isCoin"));
    animator->SetBool("isCoin", false);
    EXPECT_FALSE(animator->GetBool("isCoin"));
    EXPECT_FALSE(animator->GetBool("isOpen"));
}

TEST_F(AnimatorTest, LoadsStatesWithEventsInMarkOrder) {
    auto values = nlohmann::json::parse(R"({
        "enabled": false, "speed": 1.5, "defaultState": "Throw",
        "states": [{"name": "Throw", "length": 2, "loop": false,
                    "events": [{"normalizedTime": 0.8, "function": "B"},
                               {"normalizedTime": 0.2, "function": "A"}]}]})");
    engine::LoadContext context("test", world.activeScene());
    // Loading replaces the two states set by the fixture, leaving one. The events are listed as B
    // at 0.8, then A at 0.2, and must come out sorted by time.
    animator->Load(engine::TemplateReader(values, "pipe/Animator", context));

    EXPECT_FALSE(animator->enabled());
    EXPECT_FLOAT_EQ(animator->speed, 1.5f);
    ASSERT_EQ(animator->states.size(), 1u);
    const AnimatorState& state = animator->states[0];
    EXPECT_EQ(state.name, "Throw");
    EXPECT_FLOAT_EQ(state.length, 2);
    EXPECT_FALSE(state.loop);
    ASSERT_EQ(state.events.size(), 2u);
    EXPECT_EQ(state.events[0].function, "A");
    EXPECT_EQ(state.events[1].function, "B");
}

}  // namespace
