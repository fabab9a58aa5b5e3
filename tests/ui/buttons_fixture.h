#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "game/game_fixture.h"
#include "game/score_manager.h"
#include "platform/ad_policy.h"
#include "ui/ui_manager.h"

namespace ButtonTests {

// One advert event: its type and its "source".
struct RewardedEvent {
    std::string type;
    std::string source;
    bool operator==(const RewardedEvent&) const = default;
};

// Where the buttons stand in the game scenes.
inline constexpr const char* kUpButton = "Canvas/UpButton";
inline constexpr const char* kCloseMenuButton = "Canvas/UpgradeMenu/CloseButton";
inline constexpr const char* kGearButton = "Canvas/HUD/GearButton";
inline constexpr const char* kFreeGearButton = "Canvas/HUD/FreeGearButton";
inline constexpr const char* kAutoClickerButton = "Canvas/HUD/AutoClickerButtonLevel1";
inline constexpr const char* kX2IncomeButton = "Canvas/HUD/X2IncomeButtonLevel1";
inline constexpr const char* kIncomeButton = "Canvas/UpgradeMenu/Income/IncomeButton";
inline constexpr const char* kIncomeFreeButton = "Canvas/UpgradeMenu/Income/IncomeFreeButton";
inline constexpr const char* kSpeedButton = "Canvas/UpgradeMenu/GearSpeed/GearSpeedButton";
inline constexpr const char* kSpeedFreeButton = "Canvas/UpgradeMenu/GearSpeed/GearSpeedFreeButton";
inline constexpr const char* kOfflineEarningButton =
    "Canvas/UpgradeMenu/OfflineEarning/OfflineEarningButton";
inline constexpr const char* kOfflineEarningFreeButton =
    "Canvas/UpgradeMenu/OfflineEarning/OfflineEarningFreeButton";

// The real game, tutorial over and both boost offers seen, so that every button of the
// heads-up display is shown, on an advert network that is ready at once and plays each advert
// for half a second. Buttons are pressed with the pointer.
class ButtonsGame : public GameTests::GameTest {
protected:
    static constexpr platform::AdPolicy kQuickAds{
        .initSeconds = 0, .loadSeconds = 0, .watchSeconds = 0.5f};

    ButtonsGame() {
        ads.SetPolicy(kQuickAds);
        prefs.SetInt("tutorialPhase", 7);
        prefs.SetInt("isAutoClickerOfferShowed", 1);
        prefs.SetInt("isIncomeOfferShowed", 1);
    }

    Spindrel::Managers::ScoreManager& Score() {
        return *Spindrel::Managers::ScoreManager::Instance;
    }
    Spindrel::Managers::UIManager& Display() { return *Spindrel::Managers::UIManager::Instance; }

    template <class T>
    T& Find(const char* path) {
        engine::GameObject* object = world.Find(path);
        T* found = object ? object->GetComponent<T>() : nullptr;
        EXPECT_TRUE(found) << path;
        return *found;
    }

    void Tap(const char* path) { ASSERT_TRUE(runner.TapAt(path)) << path; }

    // Opens or closes the upgrade menu with its own buttons.
    void ShowMenu(bool isShown) {
        if (Display().upMenu->activeSelf() == isShown) return;
        Tap(isShown ? kUpButton : kCloseMenuButton);
        ASSERT_EQ(Display().upMenu->activeSelf(), isShown);
    }

    // Sets the wallet through the score manager, so that the display follows.
    void SetMoney(double money) {
        Score().ChangeMoneyValue(money - Score().money);
        ASSERT_DOUBLE_EQ(Score().money, money);
    }

    // The advert events since the analytics were last cleared, each checked to carry level 0
    // and the one parameter "source".
    std::vector<RewardedEvent> RewardedEvents() const {
        std::vector<RewardedEvent> events;
        for (const platform::AnalyticsRecord& record : analytics.Records()) {
            if (record.type.rfind("rw_", 0) != 0) continue;
            EXPECT_EQ(record.level, 0) << record.type;
            EXPECT_EQ(record.params.size(), 1u) << record.type;
            if (record.params.size() != 1 || record.params[0].first != "source") continue;
            events.push_back({record.type, std::get<std::string>(record.params[0].second)});
        }
        return events;
    }

    // The waiting gears of board 1, by level, lowest first; 0 for an empty slot.
    std::vector<int32_t> WaitingGears() {
        std::vector<int32_t> levels = Score().gearLevelsPerPlace;
        std::sort(levels.begin(), levels.end());
        return levels;
    }
};

}  // namespace ButtonTests
