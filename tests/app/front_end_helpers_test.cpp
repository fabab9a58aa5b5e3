/*
 * Checks the helpers that stand between the window and the game: fitting a portrait picture into a
 * window, parsing command-line options, the advert overlay, cutting shapes into triangles, and
 * finding which sounds to play. The first four are plain calls with values in and values out, so
 * their tests share nothing. The sound tests build a world, drive it with plays or pointer input,
 * and poll one SoundCues object whose answer depends on what earlier polls already returned. They
 * also change a static mute flag, which outlives a single test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "app/advert_overlay.h"
#include "app/letterbox.h"
#include "app/options.h"
#include "app/sound_cues.h"
#include "app/tessellate.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/visual/audio_listener.h"
#include "engine/visual/audio_source.h"
#include "engine/world.h"

namespace {

using engine::Vec2;

struct FitCase {
    int width, height;
    app::Letterbox expected;
};

TEST(Letterbox, KeepsThePortraitAspectWithBarsOnTheLongSide) {
    // At 1000 x 960 the height holds the scale at 1, so the picture is 540 wide and the spare 460
    // pixels split into two bars of 230. At 540 x 1200 the spare 240 split into 120 above and 120
    // below. A window of no width gives an all-zero box.
    for (FitCase c : {FitCase{540, 960, {0, 0, 540, 960}}, FitCase{1080, 1920, {0, 0, 1080, 1920}},
                      FitCase{1000, 960, {230, 0, 540, 960}},
                      FitCase{540, 1200, {0, 120, 540, 960}}, FitCase{0, 960, {0, 0, 0, 0}}}) {
        EXPECT_EQ(app::FitAspect(c.width, c.height, 540, 960), c.expected)
            << c.width << " x " << c.height;
    }
}

TEST(Letterbox, WindowPointsBecomeGamePointsFromTheBottomLeft) {
    app::Letterbox box = app::FitAspect(1000, 960, 540, 960);
    // The box begins 230 pixels in, so x 230 becomes 0. The y axis is turned over, so the top edge
    // of the window becomes 960.
    EXPECT_EQ(app::WindowToGame({230, 0}, {1000, 960}, {1000, 960}, box), (Vec2{0, 960}));
    EXPECT_EQ(app::WindowToGame({500, 900}, {1000, 960}, {1000, 960}, box), (Vec2{270, 60}));
    // A HiDPI window has two drawable pixels a point.
    app::Letterbox sharp = app::FitAspect(2000, 1920, 540, 960);
    // The point (500, 900) is pixel (1000, 1800). The box is 1080 wide after a bar of 460, so x is
    // 1000 - 460 = 540 and y is 1920 - 1800 = 120: the result counts drawable pixels, not window
    // points.
    EXPECT_EQ(app::WindowToGame({500, 900}, {1000, 960}, {2000, 1920}, sharp), (Vec2{540, 120}));
}

TEST(Options, ScreenshotWantsItsTimeAndScriptsAndPrefsGoWithScreenshots) {
    struct Case {
        std::vector<std::string_view> args;
        bool isGood;
    };
    for (const Case& c :
         {Case{{}, true},
          Case{{"--screenshot", "a.png", "--after", "4", "--variant", "piggy"}, true},
          Case{{"--screenshot", "a.png"}, false}, Case{{"--after", "4"}, false},
          Case{{"--screenshot", "a.png", "--after", "-1"}, false},
          Case{{"--screenshot", "a.png", "--after", "4x"}, false},
          Case{{"--screenshot", "a.png", "--after", "nan"}, false},
          Case{{"--variant", "other"}, false}, Case{{"--variant"}, false},
          Case{{"--script", "play.txt"}, false},
          Case{{"--screenshot", "a.png", "--after", "4", "--script", "play.txt"}, true},
          Case{{"--save", "game.sqlite3", "--remote", "r.json", "--locale", "en"}, true},
          Case{{"--screenshot", "a.png", "--after", "1", "--save", "s", "--prefs", "p.json"}, true},
          Case{{"--prefs", "p.json"}, false}, Case{{"--locale", "xx"}, false},
          Case{{"--locale", "../zh"}, false}, Case{{"--fast"}, false}}) {
        // Fresh for each case, because an empty error is read below as success.
        std::string error;
        std::optional<app::Options> options = app::ParseOptions(c.args, error);
        // The first case has no arguments, so there is no first element to print.
        EXPECT_EQ(options.has_value(), c.isGood) << (c.args.empty() ? "" : c.args[0]) << error;
        EXPECT_EQ(error.empty(), c.isGood) << error;
    }
    std::string error;
    std::optional<app::Options> shot =
        app::ParseOptions({"--screenshot", "a.png", "--after", "2.5"}, error);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->screenshotFile, "a.png");
    EXPECT_DOUBLE_EQ(shot->afterSeconds, 2.5);
}

TEST(AdvertOverlay, ButtonSkipsUntilWatchedThenCloses) {
    app::ScreenSize screen{540, 960};
    app::AdvertShowing running{3, 5};
    app::AdvertShowing watched{0, 5};
    Vec2 onButton{450, 60};
    EXPECT_EQ(app::AdvertButtonAt(running, onButton, screen), app::AdvertButton::Skip);
    EXPECT_EQ(app::AdvertButtonAt(watched, onButton, screen), app::AdvertButton::Close);
    EXPECT_EQ(app::AdvertButtonAt(running, {270, 480}, screen), app::AdvertButton::None);
    // On a sharper screen the button is where it looks to be.
    EXPECT_EQ(app::AdvertButtonAt(running, onButton * 2, {1080, 1920}), app::AdvertButton::Skip);

    std::vector<app::DrawCommand> commands;
    app::AddAdvertOverlay(running, screen, commands);
    ASSERT_FALSE(commands.empty());
    // std::get throws on any other shape, so the backdrop has to stay the first command, ahead of
    // what is drawn on it.
    const auto& backdrop = std::get<app::RectCommand>(commands[0].shape);
    EXPECT_EQ(backdrop.rect, (app::PixelRect{0, 0, 540, 960}));
    bool hasSeconds = false;
    for (const app::DrawCommand& command : commands) {
        if (auto* text = std::get_if<app::TextCommand>(&command.shape)) {
            hasSeconds = hasSeconds || text->text == "3";
        }
    }
    EXPECT_TRUE(hasSeconds);
}

// Sums half the absolute cross product of each group of three points. The winding does not matter,
// and ground covered by two triangles counts twice. Testing i + 2 rather than subtracting from
// size() keeps an empty list from wrapping around.
float Area(const std::vector<Vec2>& triangles) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        Vec2 a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

TEST(Tessellate, ShapesCoverTheirArea) {
    std::vector<Vec2> disc;
    app::RingTriangles({0, 0}, 0, 100, 0, 2 * engine::kPi, disc);
    // Straight chords cut a little off a circle, hence the tolerance of one percent, about 314 of
    // 31416.
    EXPECT_NEAR(Area(disc), engine::kPi * 100 * 100, 0.01f * engine::kPi * 100 * 100);

    std::vector<Vec2> half;
    app::RingTriangles({0, 0}, 50, 100, 0, engine::kPi, half);
    EXPECT_NEAR(Area(half), engine::kPi * (100 * 100 - 50 * 50) / 2, 100);
    for (Vec2 p : half)
        EXPECT_LE(p.y, 1e-3f);  // counter-clockwise from +x goes up: y falls

    const Vec2 square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    std::vector<Vec2> fan;
    app::FanTriangles({5, 5}, square, fan);
    // Four triangles of 25 each, one of them on the side that closes the outline from the last
    // corner back to the first.
    EXPECT_FLOAT_EQ(Area(fan), 100);
    std::vector<Vec2> stroke;
    app::StrokeTriangles(square, 2, stroke);
    // Four strips of 12 by 2 make 96. They overlap in a 2 by 2 patch at each corner, which Area
    // counts twice; the ground really covered is 12 * 12 - 8 * 8 = 80.
    EXPECT_FLOAT_EQ(Area(stroke), 4 * 12 * 2);  // each side stretched by half the width twice
}

class SoundCuesTest : public ::testing::Test {
protected:
    void SetUp() override {
        source_ = world_.activeScene().CreateObject("Gear")->AddComponent<engine::AudioSource>();
        // The flag is static, so it is reset before and after each test to keep one test from
        // silencing another.
        engine::AudioListener::isMuted = false;
    }
    void TearDown() override { engine::AudioListener::isMuted = false; }

    engine::World world_;
    engine::AudioSource* source_ = nullptr;
    app::SoundCues cues_;
};

TEST_F(SoundCuesTest, EachNewPlayIsHeardOnceAndMutedOnesNever) {
    source_->volume = 0.5f;
    source_->clip = "gearClick";
    EXPECT_TRUE(cues_.NewPlays(world_).empty());
    source_->PlayOneShot();
    source_->PlayOneShot("merge");
    // Two plays between polls give two cues, and both carry the clip named last: the first play
    // was of "gearClick" but is reported as "merge".
    EXPECT_EQ(cues_.NewPlays(world_),
              (std::vector<app::SoundCue>{{"merge", 0.5f}, {"merge", 0.5f}}));
    EXPECT_TRUE(cues_.NewPlays(world_).empty());

    engine::AudioListener::isMuted = true;
    source_->PlayOneShot();
    EXPECT_TRUE(cues_.NewPlays(world_).empty());
    engine::AudioListener::isMuted = false;
    EXPECT_TRUE(cues_.NewPlays(world_).empty());  // a play missed while muted stays unheard

    // The source has a mute of its own, which silences it even while the listener is on.
    source_->isMuted = true;
    source_->PlayOneShot();
    EXPECT_TRUE(cues_.NewPlays(world_).empty());
}

TEST_F(SoundCuesTest, APressOnAButtonClicksAndAPressBesideItDoesNot) {
    engine::GameObject* canvas = world_.activeScene().CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* button = world_.activeScene().CreateObject("Button");
    button->SetParent(canvas);
    auto* rect = button->AddComponent<engine::RectTransform>();
    rect->sizeDelta = {100, 100};
    button->AddComponent<engine::Image>();
    button->AddComponent<engine::Button>();
    world_.input().screenWidth = 540;
    world_.input().screenHeight = 960;
    world_.Step(0.016f);
    // Drops any cues from the first step, so that the next poll can hold only the press.
    cues_.NewPlays(world_);

    world_.input().PointerDown({270, 480});
    world_.Step(0.016f);
    EXPECT_EQ(cues_.NewPlays(world_), (std::vector<app::SoundCue>{{app::kPressClip, 1}}));
    world_.input().PointerUp({270, 480});
    // The second press lands in the far corner, well away from the button that was hit at the
    // middle of the 540 x 960 screen.
    world_.input().PointerDown({10, 10});
    world_.Step(0.016f);
    EXPECT_TRUE(cues_.NewPlays(world_).empty());
}

}  // namespace
