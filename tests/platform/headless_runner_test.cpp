/*
 * Drives a small world without a window and checks taps, frame stepping and pausing. The fixture
 * builds a canvas with one button and a separate component that counts frames and pause notices.
 * The runner moves a settable clock along with the world, so the tests can compare frames run,
 * game time, real time and wall time.
 */
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"
#include "platform/clocks.h"
#include "platform/headless_runner.h"

namespace {

// Counts pause notices and the frames it sees.
class Watcher : public engine::ComponentOf<Watcher> {
public:
    int frames = 0;
    int pauses = 0;
    int resumes = 0;
    void Update() override { ++frames; }
    void OnApplicationPause(bool paused) override { ++(paused ? pauses : resumes); }
};

class HeadlessRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* canvas = world.activeScene().CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::RectTransform>();
        engine::GameObject* button = world.activeScene().CreateObject("Buy", canvas);
        auto* rect = button->AddComponent<engine::RectTransform>();
        rect->SetAnchoredPosition({100, -200});
        // The listener captures the fixture, so a press shows up in the counter the tests read.
        button->AddComponent<engine::Button>()->AddListener([this] { ++presses; });
        watcher = world.activeScene().CreateObject("watcher")->AddComponent<Watcher>();
        runner.SetClock(&clock);
    }

    // The order of these members matters: the runner refers to the world and is handed the clock's
    // address, so both are declared before it and destroyed after it.
    engine::World world;
    platform::SettableClock clock{1'000'000};
    platform::HeadlessRunner runner{world};
    Watcher* watcher = nullptr;
    int presses = 0;
};

TEST_F(HeadlessRunnerTest, TapAtAPathPressesTheElementThere) {
    EXPECT_TRUE(runner.TapAt("Canvas/Buy"));
    EXPECT_EQ(presses, 1);
    engine::Vec2 at;
    ASSERT_TRUE(runner.ScreenPointOf("Canvas/Buy", at));
    // The button's position (100, -200) is added to a base of (270, 480), giving (370, 280).
    EXPECT_FLOAT_EQ(at.x, 270 + 100);
    EXPECT_FLOAT_EQ(at.y, 480 - 200);
    EXPECT_FALSE(runner.TapAt("Canvas/Nothing"));
}

TEST_F(HeadlessRunnerTest, StepsWholeFramesAndMovesTheWallClock) {
    runner.StepSeconds(1.0);
    EXPECT_EQ(watcher->frames, 60);
    // The clock starts at 1,000,000 microseconds and one second is added.
    EXPECT_EQ(clock.NowUnixMicros(), 2'000'000);
}

TEST_F(HeadlessRunnerTest, WhilePausedNoFrameRunsButTimePasses) {
    runner.Step();
    runner.Pause();
    runner.PassTime(3600);
    // These ten steps must not reach the watcher; its count stays at the single frame run before
    // the pause.
    runner.Step(10);
    EXPECT_EQ(watcher->frames, 1);
    EXPECT_EQ(world.time().time, world.time().deltaTime);  // game time stood still
    EXPECT_GE(world.time().realtimeSinceStartup, 3600.0);
    runner.Resume();
    runner.Step();
    EXPECT_EQ(watcher->frames, 2);
    EXPECT_EQ(watcher->pauses, 1);
    EXPECT_EQ(watcher->resumes, 1);
    // One second at the start plus the 3600 passed makes 3601; the steps may add a little more,
    // hence the lower bound.
    EXPECT_GE(clock.NowUnixMicros(), 3601'000'000);
}

}  // namespace
