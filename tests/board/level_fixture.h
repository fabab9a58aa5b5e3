/*
 * Shared ground for tests that move between board 1 and board 2. StartLevels writes the saved
 * state and remote prices and then starts the game, so everything it sets must be in place before
 * that last call. Tests then press buttons through TapOn, which finds them by scene path and steps
 * a frame, and compare the resulting scene with ExpectOnBoard or ExpectBoughtLook. The small
 * lookups between them read the live scene on each call, so they stay usable after a reload.
 */
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "board/selection_fixture.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "ui/ui_manager.h"

namespace engine {

// It must stay in the namespace of Vec3, because GoogleTest finds PrintTo through
// argument-dependent lookup when it prints a failed comparison.
inline void PrintTo(const Vec3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

}  // namespace engine

namespace BoardTests {

// The real game after its tutorial, with board 2 priced by the remote configuration and the
// level buttons pressed where a player sees them.
class LevelTest : public SelectionTest {
public:
    static constexpr int64_t kPrice = 5000;
    static constexpr int64_t kTeaserPrice = 250000;
    static constexpr const char* kNextLevelButton = "Canvas/HUD/NextLevelButton";
    static constexpr const char* kFirstLevelButton = "Canvas/HUD/FirstLevelButton";
    static constexpr const char* kTeaserButton = "Canvas/HUD/FakeNextLevelButton";

protected:
    // The unlock key is written only when `isBought` is true; otherwise it stays unset. Money and
    // both prices are stored as strings.
    void StartLevels(int64_t money, bool isBought, const SavedBoard& board = {},
                     bool isPiggyScene = false) {
        prefs.SetInt("tutorialPhase", 7);
        prefs.SetString("money", std::to_string(money));
        if (isBought) prefs.SetInt("isNextLevelUnlocked", 1);
        remote.Set("nextLevelCost", std::to_string(kPrice));
        remote.Set("fakeNextLevelCost", std::to_string(kTeaserPrice));
        StartWithBoard(board, false, isPiggyScene);
    }

    // Taps the object at `path` and lets a frame pass; fails when it is not on screen.
    void TapOn(std::string_view path) {
        // The assertion ends only this helper on failure, so the calling test still goes on to its
        // next line.
        ASSERT_TRUE(runner.TapAt(path)) << path;
        runner.Step();
    }

    engine::GameObject& Object(std::string_view path) {
        engine::GameObject* found = world.Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    engine::Label& LabelAt(std::string_view path) {
        return *Object(path).GetComponent<engine::Label>();
    }
    engine::Vec3 PositionOf(std::string_view path) { return Object(path).transform().position(); }
    bool IsShown(std::string_view path) { return Object(path).activeSelf(); }

    Spindrel::Managers::UIManager& Ui() { return *Spindrel::Managers::UIManager::Instance.Get(); }

    int CountEvents(std::string_view type) const {
        int count = 0;
        for (const platform::AnalyticsRecord& record : analytics.Records()) {
            // The comparison adds 1 or 0. Records of another call kind are left out even when
            // their type matches.
            count += record.call == platform::AnalyticsCall::Event && record.type == type;
        }
        return count;
    }

    // Everything that tells which board is in play after a move.
    void ExpectOnBoard(int board) {
        // Tests call this several times in a row, so the trace tells which board a failed line
        // belongs to.
        SCOPED_TRACE("board " + std::to_string(board));
        const bool isFirst = board == 1;
        const engine::Vec3 offScreen{5000, 0, 0};
        EXPECT_EQ(Score().currentLevel, board);
        // The board in play sits at the origin and the other is 500 to its side: on board 1 the
        // roots are at x 0 and 500, on board 2 at -500 and 0.
        const engine::Vec3 level1 = isFirst ? engine::Vec3{0, 0, 0} : engine::Vec3{-500, 0, 0};
        const engine::Vec3 level2 = isFirst ? engine::Vec3{500, 0, 0} : engine::Vec3{0, 0, 0};
        const engine::Vec3 timer = isFirst ? engine::Vec3{0, 0, 0} : engine::Vec3{1.2f, 0, -1};
        EXPECT_EQ(Level().level1->transform().position(), level1);
        EXPECT_EQ(Level().level2->transform().position(), level2);
        EXPECT_EQ(Levels().timerParent->transform().position(), timer);
        const engine::Vec3 camPos = isFirst ? Levels().level1CamPos : Levels().level2CamPos;
        EXPECT_EQ(engine::Camera::main()->transform().position(), camPos);

        // Board 2's buttons carry the suffix "Lv2". On board 1, GearButton is therefore expected
        // at its usual place and GearButtonLv2 at x 5000; on board 2 the two swap.
        const std::string own = isFirst ? "" : "Lv2";
        const std::string other = isFirst ? "Lv2" : "";
        EXPECT_EQ(PositionOf("Canvas/HUD/GearButton" + own), Ui().gearPosition);
        EXPECT_EQ(PositionOf("Canvas/HUD/FreeGearButton" + own), Ui().freeGearPosition);
        EXPECT_EQ(PositionOf("Canvas/HUD/GearButton" + other), offScreen);
        EXPECT_EQ(PositionOf("Canvas/HUD/FreeGearButton" + other), offScreen);

        EXPECT_EQ(IsShown(kNextLevelButton), isFirst);
        EXPECT_EQ(IsShown(kFirstLevelButton), !isFirst);
        EXPECT_EQ(IsShown(kTeaserButton), !isFirst);
    }

    // The next-level button without its price: pressable, the caption centred and larger.
    void ExpectBoughtLook() {
        const std::string button = kNextLevelButton;
        EXPECT_FALSE(IsShown(button + "/CostText"));
        EXPECT_EQ(Object(button + "/NextLevelText").transform().localPosition.y, 0);
        EXPECT_EQ(LabelAt(button + "/NextLevelText").fontSize, 40);
        EXPECT_TRUE(Object(button).GetComponent<engine::Button>()->isInteractable);
    }
};

}  // namespace BoardTests
