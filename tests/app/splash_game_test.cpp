#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/offscreen_game.h"
#include "engine/world.h"
#include "game/splash_controller.h"

namespace {

// The splash waits "splashWaitTime" (3 s by default) and its bar shows how much has passed.
TEST(SplashTest, TheLoadingBarFillsOverTheWait) {
    std::string error;
    std::unique_ptr<app::OffscreenGame> game = app::OffscreenGame::Start("conveyor", error);
    ASSERT_TRUE(game) << error;
    auto fill = [&game] {
        auto* splash = game->world().FindObjectOfType<Spindrel::SplashController>();
        return splash && splash->loadingBar ? splash->loadingBar->fillAmount : -1.0f;
    };
    game->Run(0.75);
    EXPECT_NEAR(fill(), 0.25f, 0.02f);
    game->Run(1.5);
    EXPECT_NEAR(fill(), 0.75f, 0.02f);
    game->Run(1);
    EXPECT_FLOAT_EQ(fill(), -1) << "the game scene has replaced the splash";
}

}  // namespace
