/*
 * Checks which frame steps the engine calls on a component. One test reads the mask of steps a
 * component reports, the other runs whole frames and compares the calls made, in order. The
 * components write to one shared list, so a test that runs frames has to clear it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/world.h"

namespace {

using engine::Component;

std::vector<std::string> calls;

class Quiet : public engine::ComponentOf<Quiet> {};

class Ticker : public engine::ComponentOf<Ticker> {
public:
    void Update() override { calls.push_back("Ticker.Update"); }
};

class LateTicker : public engine::ComponentOf<LateTicker> {
public:
    void FixedUpdate() override { calls.push_back("LateTicker.FixedUpdate"); }
    void LateUpdate() override { calls.push_back("LateTicker.LateUpdate"); }
};

// Derives from a finished component without naming itself: its own override still counts.
class LoudQuiet : public Quiet {
public:
    void Update() override { calls.push_back("LoudQuiet.Update"); }
};

class Hidden : public engine::ComponentOf<Hidden> {
    void Update() override { calls.push_back("Hidden.Update"); }
};

TEST(FrameStepsTest, ComponentsNameTheStepsTheyOverride) {
    EXPECT_EQ(Quiet().OverriddenSteps(), 0);
    EXPECT_EQ(Ticker().OverriddenSteps(), engine::kUpdateStep);
    EXPECT_EQ(LateTicker().OverriddenSteps(), engine::kFixedUpdateStep | engine::kLateUpdateStep);
    // A class that does not name itself to ComponentOf reports every step: the mask worked out for
    // Quiet is 0 and would hide the Update added here.
    EXPECT_EQ(LoudQuiet().OverriddenSteps(), engine::kAllFrameSteps);
    EXPECT_EQ(Hidden().OverriddenSteps(), engine::kUpdateStep);  // private, still seen
}

TEST(FrameStepsTest, EveryOverrideIsCalledInTheOrderComponentsCameAlive) {
    calls.clear();
    engine::World world;
    // Equal to the frame time given to Step below, so that a frame holds one fixed step.
    world.time().fixedDeltaTime = 0.02f;
    engine::GameObject* o = world.activeScene().CreateObject("O");
    o->AddComponent<Hidden>();
    o->AddComponent<Quiet>();
    o->AddComponent<LateTicker>();
    o->AddComponent<LoudQuiet>();
    auto* ticker = o->AddComponent<Ticker>();
    world.Step(0.02f);  // the first fixed step comes before the components start
    EXPECT_EQ(calls, (std::vector<std::string>{"Hidden.Update", "LoudQuiet.Update", "Ticker.Update",
                                               "LateTicker.LateUpdate"}));

    calls.clear();
    // The pointer is used once more after Destroy, so both calls must come before the next Step.
    // Removing Ticker must leave the order of the others as it was.
    world.Destroy(*ticker);
    ticker->SetEnabled(false);
    world.Step(0.02f);
    world.Step(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"LateTicker.FixedUpdate", "Hidden.Update",
                                               "LoudQuiet.Update", "LateTicker.LateUpdate",
                                               "LateTicker.FixedUpdate", "Hidden.Update",
                                               "LoudQuiet.Update", "LateTicker.LateUpdate"}));
}

}  // namespace
