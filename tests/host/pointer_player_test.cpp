/*
 * Drives host::PointerPlayer against a small headless world and checks what the game sees of the
 * pointer in each frame. A test queues commands, and Play then alternates the player's BeforeFrame
 * with one runner step. PointerLog records the input state during each step, while the button's
 * listener counts presses, so the tests can check both the raw pointer and its effect on the UI.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"
#include "host/pointer_player.h"
#include "platform/headless_runner.h"

namespace {

// What the game sees of the pointer, frame by frame.
struct PointerFrame {
    bool wentDown;
    bool isDown;
    bool wentUp;
    engine::Vec3 position;
};

// Its Update adds one entry per runner step, so an index into frames is the number of the frame,
// counted from 0.
class PointerLog : public engine::ComponentOf<PointerLog> {
public:
    std::vector<PointerFrame> frames;
    void Update() override {
        frames.push_back({engine::Input::GetMouseButtonDown(0), engine::Input::GetMouseButton(0),
                          engine::Input::GetMouseButtonUp(0), engine::Input::mousePosition()});
    }
};

host::Command PointerCommand(host::Verb verb, host::Target from, host::Target to = {}) {
    host::Command command;
    command.line = 7;
    command.verb = verb;
    command.from = std::move(from);
    command.to = std::move(to);
    return command;
}

class PointerPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* canvas = world.activeScene().CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::RectTransform>();
        engine::GameObject* buy = world.activeScene().CreateObject("Buy", canvas);
        // The offset counts from the middle of the canvas with y upwards. The tap test therefore
        // expects the pointer at (270 + 100, 480 - 200), which is (370, 280).
        buy->AddComponent<engine::RectTransform>()->SetAnchoredPosition({100, -200});
        buy->AddComponent<engine::Button>()->AddListener([this] { ++presses; });
        log = world.activeScene().CreateObject("log")->AddComponent<PointerLog>();
    }

    // Plays the queued gestures with one frame after each pointer step.
    std::string Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The player has to act before the step, since the step is where PointerLog reads the
            // input. An error returns at once, so the failing frame is never run or logged.
            if (std::string error = player.BeforeFrame(world, runner); !error.empty()) return error;
            runner.Step();
        }
        return {};
    }

    engine::World world;
    // The runner is built from the world, so world must stay declared above it.
    platform::HeadlessRunner runner{world};
    host::PointerPlayer player{10};  // ten frames a second: a 0.3 s drag moves three times
    PointerLog* log = nullptr;
    int presses = 0;
};

TEST_F(PointerPlayerTest, TapPressesInOneFrameAndReleasesInTheNext) {
    player.Queue(PointerCommand(host::Verb::Tap, host::Target::Obj("Canvas/Buy")));
    EXPECT_EQ(Play(3), "");
    EXPECT_EQ(presses, 1);
    ASSERT_EQ(log->frames.size(), 3u);
    EXPECT_TRUE(log->frames[0].wentDown);
    EXPECT_FLOAT_EQ(log->frames[0].position.x, 270 + 100);
    EXPECT_FLOAT_EQ(log->frames[0].position.y, 480 - 200);
    EXPECT_TRUE(log->frames[1].wentUp);
    EXPECT_FALSE(log->frames[2].isDown);
    EXPECT_TRUE(player.IsIdle());
}

TEST_F(PointerPlayerTest, ScreenPixelsCountFromTheTopLeft) {
    player.Queue(PointerCommand(host::Verb::Press, host::Target::Px({10, 60})));
    EXPECT_EQ(Play(1), "");
    EXPECT_FLOAT_EQ(log->frames[0].position.x, 10);
    // Script pixels count y downwards from the top, while the engine's pointer counts it upwards
    // from the bottom: 60 from the top of a 960 high screen is 900.
    EXPECT_FLOAT_EQ(log->frames[0].position.y, 960 - 60);
}

TEST_F(PointerPlayerTest, DragPressesMovesEveryFrameOverItsTimeThenReleases) {
    // The command leaves its duration at the default 0.3 s, which makes three moves at ten frames
    // a second. With y flipped the drag runs from (0, 0) to (300, 300), so each move adds 100 to
    // both axes. Frame 0 presses, frames 1 to 3 move, frame 4 releases at the end point and frame
    // 5 is idle.
    player.Queue(
        PointerCommand(host::Verb::Drag, host::Target::Px({0, 960}), host::Target::Px({300, 660})));
    EXPECT_EQ(Play(6), "");
    ASSERT_EQ(log->frames.size(), 6u);
    EXPECT_TRUE(log->frames[0].wentDown);
    EXPECT_FLOAT_EQ(log->frames[0].position.x, 0);
    for (int move = 1; move <= 3; ++move) {
        EXPECT_TRUE(log->frames[move].isDown) << move;
        EXPECT_FLOAT_EQ(log->frames[move].position.x, 100.0f * move) << move;
        EXPECT_FLOAT_EQ(log->frames[move].position.y, 100.0f * move) << move;
    }
    EXPECT_TRUE(log->frames[4].wentUp);
    EXPECT_FLOAT_EQ(log->frames[4].position.x, 300);
    EXPECT_FALSE(log->frames[5].isDown);
}

TEST_F(PointerPlayerTest, AGestureStartsAfterTheOneBeforeHasEnded) {
    player.Queue(PointerCommand(host::Verb::Tap, host::Target::Px({1, 1})));
    player.Queue(PointerCommand(host::Verb::Tap, host::Target::Obj("Canvas/Buy")));
    // Two taps of two frames each fill the four frames exactly, so the second press comes in the
    // frame right after the first release. The first tap, at (1, 1), misses the button.
    EXPECT_EQ(Play(4), "");
    EXPECT_TRUE(log->frames[0].wentDown);
    EXPECT_TRUE(log->frames[1].wentUp);
    EXPECT_TRUE(log->frames[2].wentDown);
    EXPECT_FALSE(log->frames[2].wentUp);
    EXPECT_TRUE(log->frames[3].wentUp);
    EXPECT_EQ(presses, 1);
}

TEST_F(PointerPlayerTest, AMissingTargetFailsNamingTheLine) {
    player.Queue(PointerCommand(host::Verb::Tap, host::Target::Obj("Canvas/Sell")));
    EXPECT_EQ(Play(1), "line 7: tap obj:Canvas/Sell: no object at that path");
    // The failed gesture is dropped, not kept for another try.
    EXPECT_TRUE(player.IsIdle());
}

TEST_F(PointerPlayerTest, AMissingTargetCanBeToldAndSkipped) {
    std::vector<std::string> told;
    // With this callback set, a missing target is reported here and BeforeFrame returns no error,
    // so the queue goes on.
    player.SetOnMissingTarget([&](const std::string& what) { told.push_back(what); });
    player.Queue(PointerCommand(host::Verb::Drag, host::Target::Obj("Canvas/Buy"),
                                host::Target::Obj("Canvas/Sell")));
    player.Queue(PointerCommand(host::Verb::Tap, host::Target::Obj("Canvas/Buy")));
    // The drag's start exists and its end doesn't, yet the message names just the missing one.
    // Three frames are enough because the tap behind the skipped drag needs two.
    EXPECT_EQ(Play(3), "");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "line 7: drag obj:Canvas/Sell: no object at that path");
    EXPECT_EQ(presses, 1);
}

}  // namespace
