#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "game/game_fixture.h"
#include "game/level_manager.h"
#include "ui/kit/rui_panel.h"

namespace {

using Spindrel::Managers::LevelManager;
using Spindrel::UI::RUIPanel;

constexpr const char* kStartButton = "Canvas/Panels/Start/StartButton";
constexpr double kPanelTime = 0.3;  // the panels' animation time in the scenes

// The real game's panels: it opens on "Gameplay"; the start screen "Start" holds the menu flag
// while it shows and its button leads to "Gameplay".
class StartScreenTest : public GameTests::GameTest {
protected:
    void SetUp() override {
        StartGame();
        runner.StepSeconds(kPanelTime);
        RUIPanel::Get("Gameplay")->onBegin.AddListener([this] { ++gameplayBegins; });
    }

    void ShowStartScreen() {
        RUIPanel::Open("Start");
        runner.StepSeconds(kPanelTime + 0.05);
        LevelManager::Instance()->isGamePlayable = false;
    }

    bool IsActive(const char* id) {
        return RUIPanel::instance->activePanel.Get() == RUIPanel::Get(id);
    }

    int gameplayBegins = 0;
};

TEST_F(StartScreenTest, TheGameOpensOnGameplayWithTheBoardFree) {
    EXPECT_TRUE(IsActive("Gameplay"));
    EXPECT_FALSE(LevelManager::Instance()->isInMenu());
    EXPECT_EQ(RUIPanel::Get("Start")->myCanvasGroup->alpha, 0);
}

TEST_F(StartScreenTest, TheStartButtonStartsPlayOnceAndOpensGameplay) {
    ShowStartScreen();
    EXPECT_TRUE(LevelManager::Instance()->isInMenu());
    ASSERT_TRUE(runner.TapAt(kStartButton));
    ASSERT_TRUE(runner.TapAt(kStartButton));  // before play starts
    runner.StepSeconds(0.1);                  // the two taps took four frames
    EXPECT_FALSE(LevelManager::Instance()->isGamePlayable);
    runner.StepSeconds(0.15 + kPanelTime + 0.05);
    EXPECT_TRUE(LevelManager::Instance()->isGamePlayable);
    EXPECT_TRUE(IsActive("Gameplay"));
    EXPECT_FALSE(LevelManager::Instance()->isInMenu());
    EXPECT_EQ(gameplayBegins, 1);

    ShowStartScreen();
    runner.world()
        .Find(kStartButton)
        ->GetComponent<engine::Button>()
        ->Press();  // after play started
    runner.StepSeconds(1);
    EXPECT_TRUE(IsActive("Start"));
    EXPECT_FALSE(LevelManager::Instance()->isGamePlayable);
    EXPECT_EQ(gameplayBegins, 1);
}

}  // namespace
