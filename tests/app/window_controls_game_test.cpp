/*
 * Runs the conveyor game offscreen and checks that the lookup behind the back key yields a button
 * only while a panel is open, and that pressing this button closes the panel.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/offscreen_game.h"
#include "app/window_controls.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/world.h"
#include "game/level_manager.h"
#include "ui/ui_manager.h"

namespace {

// Leaves a second of margin, so a null button in the first lookup means no panel rather than a
// splash still running.
constexpr double kPastSplash = 4;  // seconds: the splash waits 3

TEST(BackKeyTest, ClosesTheOpenMenuAndFindsNothingWithoutOne) {
    std::string error;
    std::unique_ptr<app::OffscreenGame> game = app::OffscreenGame::Start("conveyor", error);
    ASSERT_TRUE(game) << error;
    game->Run(kPastSplash);
    EXPECT_EQ(app::FindBackButton(game->world()), nullptr) << "no panel is open";

    auto* ui = Spindrel::Managers::UIManager::Instance.Get();
    ASSERT_NE(ui, nullptr);
    ui->ChangeUpMenuActivity();
    game->Run(0.1);
    engine::Button* back = app::FindBackButton(game->world());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->gameObject().name, "CloseButton");

    // The closing is checked twice, by the level manager's flag and by a fresh lookup.
    back->Press();
    game->Run(0.1);
    EXPECT_FALSE(Spindrel::Managers::LevelManager::Instance()->isInMenu());
    EXPECT_EQ(app::FindBackButton(game->world()), nullptr);
}

// A list of 100 pixels showing a content of 400, anchored at its top.
}  // namespace
