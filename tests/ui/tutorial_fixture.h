#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "board/selection_fixture.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "platform/memory_analytics.h"
#include "ui/tutorial_hand.h"
#include "ui/ui_manager.h"

namespace TutorialTests {

// Where the tutorial's objects and the buy button stand in the game scenes.
inline constexpr const char* kHand = "Canvas/Tutorial/Hand";
inline constexpr const char* kGearButton = "Canvas/HUD/GearButton";

// A reported tutorial step: its level and its "current_money" text.
struct StepReport {
    int32_t level;
    std::string money;
    bool operator==(const StepReport&) const = default;
    friend void PrintTo(const StepReport& r, std::ostream* os) {
        *os << "{" << r.level << ", \"" << r.money << "\"}";
    }
};

// The real game from a save at some tutorial step, played with the pointer.
class TutorialTest : public BoardTests::SelectionTest {
protected:
    static constexpr double kFirstHintSeconds = 0.2;  // start-up waits 0.1 s before the hint
    static constexpr float kPixelSlack = 0.5f;
    static constexpr int kLastPhase = 7;

    // Starts from a save at `phase` with the given board, once the first hint is drawn.
    void StartAt(int phase, const SavedBoard& board = {}) {
        if (phase > 0) prefs.SetInt("tutorialPhase", phase);
        StartWithBoard(board);
        runner.StepSeconds(kFirstHintSeconds);
    }

    Spindrel::Managers::UIManager& Ui() { return *Spindrel::Managers::UIManager::Instance; }
    engine::GameObject& Hand() { return *world.Find(kHand); }

    // Shown state of the buying, tapping and merging panels.
    std::array<bool, 3> Panels() {
        const Spindrel::Managers::UIManager& ui = Ui();
        return {ui.buyParent->activeSelf(), ui.clickParent->activeSelf(),
                ui.mergeParent->activeSelf()};
    }

    engine::Vec2 HandPixel() { return Spindrel::ScreenPixelOf(Hand()); }
    // Where the main camera shows a board object, in screen pixels.
    engine::Vec2 BoardPixel(const engine::GameObject& object) {
        const engine::Vec3 at = Ui().cam->WorldToScreenPoint(object.transform().position());
        return {at.x, at.y};
    }
    engine::Vec2 BuyButtonPixel() { return Spindrel::ScreenPixelOf(Ui().gearButton->gameObject()); }
    engine::GameObject& TrainPlace() { return *Level().gearParents.at(0); }
    Spindrel::OutsideGear& GearInPlay(std::size_t i) { return *Score().gears.at(i); }

    void ExpectHandAt(engine::Vec2 pixel) {
        const engine::Vec2 hand = HandPixel();
        EXPECT_NEAR(hand.x, pixel.x, kPixelSlack);
        EXPECT_NEAR(hand.y, pixel.y, kPixelSlack);
    }

    // A press and release on the screen away from every gear and button.
    void TapOpenBoard() { runner.Tap(kOpenBoardPixel); }
    void TapBuyButton() { ASSERT_TRUE(runner.TapAt(kGearButton)); }
    // Steps until the wallet holds `money`; fails after a game minute.
    void EarnUpTo(double money) {
        for (double waited = 0; Score().money < money; waited += runner.frameTime()) {
            ASSERT_LT(waited, kMaxEarningSeconds) << "the board never earned " << money;
            runner.Step();
        }
    }

    // The tutorial steps reported so far.
    std::vector<StepReport> StepReports() {
        std::vector<StepReport> reports;
        for (const platform::AnalyticsRecord& record : analytics.Records()) {
            if (record.type != "tutorial_step_passed") continue;
            std::string money;
            for (const auto& [key, value] : record.params) {
                if (key == "current_money") money = std::get<std::string>(value);
            }
            reports.push_back({record.level, money});
        }
        return reports;
    }

private:
    static constexpr engine::Vec2 kOpenBoardPixel{15, 380};
    static constexpr double kMaxEarningSeconds = 60;
};

}  // namespace TutorialTests
