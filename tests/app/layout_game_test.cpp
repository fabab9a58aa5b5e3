/*
 * Runs the real game offscreen, once per variant, and checks that parts of its interface do not
 * cover each other. Each test starts a fresh game, runs it past the splash, then turns interface
 * objects and boost rings into pixel rectangles on the same screen so that they can be compared.
 * Interface objects are found by their path in the scene, so renaming or moving one there breaks
 * these tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/offscreen_game.h"
#include "app/scene_view.h"
#include "app/ui_commands.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/visual/ring_shape.h"
#include "engine/world.h"
#include "game/level_manager.h"

namespace {

constexpr double kPastSplash = 4;  // seconds: the splash waits 3
constexpr const char* kHud = "Canvas/HUD/";

bool Overlap(app::PixelRect a, app::PixelRect b) {
    // The comparisons are strict, so rectangles that only share an edge do not overlap: x 0 to 10
    // beside x 10 to 20 is fine.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The screen layout of both variants, shown or not: what could ever be on screen together
// must not cover each other.
class LayoutTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        std::string error;
        game_ = app::OffscreenGame::Start(GetParam(), error);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use game_
        // without checking it.
        ASSERT_TRUE(game_) << error;
        game_->Run(kPastSplash);
    }

    app::PixelRect Rect(const std::string& path) {
        engine::GameObject* object = game_->world().Find(path);
        // A wrong path fails the test here, yet an empty rectangle is still returned so that the
        // remaining pairs get checked.
        EXPECT_NE(object, nullptr) << path;
        auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
        return rect ? app::ToPixels(rect->ScreenRect(), app::OffscreenGame::kScreen)
                    : app::PixelRect{};
    }

    // The squares around the boost countdown rings.
    std::vector<app::PixelRect> Rings() {
        std::vector<app::PixelRect> rings;
        app::SceneView view(*engine::Camera::main(), app::OffscreenGame::kScreen);
        for (engine::RingShape* ring : game_->world().FindObjectsOfType<engine::RingShape>(true)) {
            if (!ring->gameObject().name.ends_with("Timer")) continue;
            engine::Vec3 at = ring->transform().position();
            engine::Vec2 center = view.Project(at).point;
            // The band lies half inside and half outside ring->radius, so its outer edge is half a
            // thickness further out. Radius 1 and thickness 0.2 at 100 pixels a unit give 110, a
            // square of side 220.
            float radius = (ring->radius + ring->thickness / 2) * view.PixelsPerUnit(at);
            rings.push_back({center.x - radius, center.y - radius, 2 * radius, 2 * radius});
        }
        return rings;
    }

    std::unique_ptr<app::OffscreenGame> game_;

    void ExpectRingsClearOfTheButtons(const char* board) {
        std::vector<app::PixelRect> rings = Rings();
        // Must be fatal, because rings[0] and rings[1] are read below.
        ASSERT_EQ(rings.size(), 2u) << "two boosts; their holder moves with the board";
        for (const char* button : {"NextLevelButton", "FirstLevelButton", "FakeNextLevelButton"}) {
            for (const app::PixelRect& ring : rings)
                EXPECT_FALSE(Overlap(ring, Rect(std::string(kHud) + button))) << board << button;
        }
        EXPECT_FALSE(Overlap(rings[0], rings[1])) << board;
    }
};

TEST_P(LayoutTest, BoostRingsLieClearOfTheButtonsOnBothBoards) {
    ExpectRingsClearOfTheButtons("board 1: ");
    Spindrel::Managers::LevelManager::Instance()->PassSecondLevel();
    // Gives the game time to act on the level change before the rings are measured again.
    game_->Run(0.1);
    ExpectRingsClearOfTheButtons("board 2: ");
}

TEST_P(LayoutTest, BoostButtonsLieClearOfTheTutorialPanels) {
    for (const char* panel : {"BuyPanel", "ClickPanel", "MergePanel"}) {
        // The buttons of both levels are tried against each panel, twelve pairs in all.
        for (const char* button : {"AutoClickerButtonLevel1", "X2IncomeButtonLevel1",
                                   "AutoClickerButtonLevel2", "X2IncomeButtonLevel2"}) {
            EXPECT_FALSE(Overlap(Rect(std::string("Canvas/Tutorial/") + panel),
                                 Rect(std::string(kHud) + button)))
                << panel << " and " << button;
        }
    }
}

// Each value reaches SetUp through GetParam, so both tests run once for each variant.
INSTANTIATE_TEST_SUITE_P(Variants, LayoutTest, ::testing::Values("conveyor", "piggy"));

}  // namespace
