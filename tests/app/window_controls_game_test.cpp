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

    back->Press();
    game->Run(0.1);
    EXPECT_FALSE(Spindrel::Managers::LevelManager::Instance()->isInMenu);
    EXPECT_EQ(app::FindBackButton(game->world()), nullptr);
}

// A list of 100 pixels showing a content of 400, anchored at its top.
class WheelTest : public ::testing::Test {
protected:
    void SetUp() override {
        world_.input().screenWidth = 540;
        world_.input().screenHeight = 960;
        engine::Scene& scene = world_.activeScene();
        engine::GameObject* canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* view = scene.CreateObject("List");
        view->SetParent(canvas);
        view->AddComponent<engine::RectTransform>()->sizeDelta = {200, 100};
        engine::GameObject* content = scene.CreateObject("Content");
        content->SetParent(view);
        content_ = content->AddComponent<engine::RectTransform>();
        content_->anchorMin = content_->anchorMax = content_->pivot = {0.5f, 1};
        content_->sizeDelta = {200, 400};
        view->AddComponent<engine::ScrollRect>()->content = content_;
        world_.Step(0.016f);
    }

    engine::World world_;
    engine::RectTransform* content_ = nullptr;
};

TEST_F(WheelTest, ScrollsTheListUnderThePointerWithinItsContent) {
    const engine::Vec2 onList{270, 480}, beside{20, 20};
    EXPECT_FALSE(app::ScrollListAt(world_, beside, -1));
    EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 0);

    EXPECT_TRUE(app::ScrollListAt(world_, onList, -1));
    EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 60) << "a notch toward the end";
    app::ScrollListAt(world_, onList, -10);
    EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 300) << "the content's last row stays in view";
    app::ScrollListAt(world_, onList, 20);
    EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 0) << "and its first";
}

}  // namespace
