#pragma once

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "engine/random.h"
#include "engine/world.h"
#include "game/game_boot.h"
#include "platform/ad_network.h"
#include "platform/clocks.h"
#include "platform/headless_runner.h"
#include "platform/json_remote_config.h"
#include "platform/memory_analytics.h"
#include "platform/memory_prefs_store.h"
#include "platform/recording_services.h"
#include "platform/services.h"

namespace GameTests {

// Runs the real game headless on in-memory back ends. A test seeds `prefs` and `remote` first,
// then calls StartGame(), which boots and steps until the game scene has run its start-up.
class GameTest : public ::testing::Test {
protected:
    static constexpr int64_t kStartMicros = 1'700'000'000'000'000;  // 2023-11-14, UTC
    static constexpr uint64_t kSeed = 12345;
    static constexpr double kMaxSplashSeconds = 30;

    GameTest() {
        platform::Services services;
        services.prefs = &prefs;
        services.remote = &remote;
        services.analytics = &analytics;
        services.clock = &clock;
        services.haptics = &haptics;
        services.review = &review;
        services.ads = &ads;
        platform::InstallServices(services);
        engine::Random::Seed(kSeed);
        runner.SetClock(&clock);
    }
    ~GameTest() override { platform::InstallServices({}); }

    // Boots, waits out the splash, then steps the two frames in which the level manager and
    // the level root start. Fails the test if the game scene never comes.
    void StartGame() {
        ASSERT_EQ(Spindrel::BootGame(world), "");
        for (double waited = 0; SceneName() == "Splash"; waited += runner.frameTime()) {
            ASSERT_LT(waited, kMaxSplashSeconds) << "the splash never ended";
            runner.Step();
        }
        ASSERT_EQ(world.loadError(), "");
        runner.Step(2);
    }

    std::string SceneName() { return world.activeScene().name(); }

    platform::MemoryPrefsStore prefs;
    platform::JsonRemoteConfig remote;
    platform::MemoryAnalytics analytics;
    platform::SettableClock clock{kStartMicros};
    platform::RecordingHaptics haptics;
    platform::RecordingReview review;
    platform::SimulatedAdNetwork ads;
    engine::World world;
    platform::HeadlessRunner runner{world};
};

}  // namespace GameTests
