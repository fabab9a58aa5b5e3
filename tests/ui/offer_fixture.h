#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/world.h"
#include "game/game_fixture.h"
#include "game/level_manager.h"
#include "game/score_manager.h"
#include "platform/ad_policy.h"
#include "platform/memory_analytics.h"
#include "ui/ui_manager.h"

namespace OfferTests {

// Where the pop-ups stand in the game scenes.
inline constexpr const char* kIncomeOffer = "Canvas/PopUps/IncomeOfferPopUp";
inline constexpr const char* kAutoClickerOffer = "Canvas/PopUps/AutoClickerOfferPopUp";
inline constexpr const char* kGearOffer = "Canvas/PopUps/GearOfferPopUp";
inline constexpr const char* kFreeGearButton = "Canvas/HUD/FreeGearButton";

inline std::string ClaimOf(const char* holder) {
    return std::string(holder) + "/Root/Panel/ClaimButton";
}
inline std::string NoThanksOf(const char* holder) {
    return std::string(holder) + "/Root/Panel/NoThanksButton";
}

// One advert event: its type and its "source".
struct RewardedEvent {
    std::string type;
    std::string source;
    bool operator==(const RewardedEvent&) const = default;
};

// Whether the pop-up in `holder` shows: the holder, its root and its claim button.
inline bool IsShown(engine::World& world, const char* holder) {
    const engine::GameObject* claim = world.Find(ClaimOf(holder));
    return claim && claim->activeInHierarchy();
}

inline bool IsNoThanksShown(engine::World& world, const char* holder) {
    const engine::GameObject* button = world.Find(NoThanksOf(holder));
    return button && button->activeInHierarchy();
}

// The advert events recorded so far.
inline std::vector<RewardedEvent> RewardedEvents(const platform::MemoryAnalytics& analytics) {
    std::vector<RewardedEvent> events;
    for (const platform::AnalyticsRecord& record : analytics.Records()) {
        if (record.type.rfind("rw_", 0) != 0 || record.params.size() != 1) continue;
        events.push_back({record.type, std::get<std::string>(record.params[0].second)});
    }
    return events;
}

inline bool IsInMenu() {
    return Spindrel::Managers::LevelManager::Instance()->isInMenu();
}

inline constexpr platform::AdPolicy kQuickAds{
    .initSeconds = 0, .loadSeconds = 0, .watchSeconds = 0.5f};

// The real game with the tutorial over, short offer waits (income 20 s, auto clicker 40 s,
// 15 s after an advert, no-thanks after 2 s) and an advert network that is ready at once and
// plays each advert for half a second.
class OfferGame : public GameTests::GameTest {
protected:
    static constexpr double kIncomeWait = 20;
    static constexpr double kAutoClickerWait = 40;
    static constexpr double kNoThanksWait = 2;

    OfferGame() {
        ads.SetPolicy(kQuickAds);
        prefs.SetInt("tutorialPhase", 7);
        remote.Set("x2IncomeOfferFirstWaitTime", kIncomeWait);
        remote.Set("autoClickerOfferFirstWaitTime", kAutoClickerWait);
        remote.Set("x2IncomeAndAutoClickerOfferWaitTimeAfterInter", 15);
        remote.Set("rewardedWaitTextTime", kNoThanksWait);
    }

    Spindrel::Managers::ScoreManager& Score() {
        return *Spindrel::Managers::ScoreManager::Instance;
    }
    Spindrel::Managers::UIManager& Display() { return *Spindrel::Managers::UIManager::Instance; }
    bool IsShown(const char* holder) { return OfferTests::IsShown(world, holder); }
    bool IsNoThanksShown(const char* holder) { return OfferTests::IsNoThanksShown(world, holder); }

    void Tap(const std::string& path) { ASSERT_TRUE(runner.TapAt(path)) << path; }
};

}  // namespace OfferTests
