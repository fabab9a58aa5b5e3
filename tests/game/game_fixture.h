#pragma once

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/template.h"
#include "engine/random.h"
#include "engine/world.h"
#include "host/game_host.h"
#include "platform/clocks.h"
#include "platform/deployment.h"
#include "platform/headless_runner.h"
#include "platform/json_remote_config.h"
#include "platform/memory_analytics.h"
#include "platform/memory_prefs_store.h"
#include "platform/recording_services.h"
#include "platform/simulated_ad_network.h"

namespace GameTests {

// Runs the real game headless on in-memory back ends. A test seeds `prefs` and `remote` first,
// then calls StartGame(), which boots and steps until the game scene has run its start-up.
class GameTest : public ::testing::Test {
protected:
    static constexpr int64_t kStartMicros = 1'700'000'000'000'000;  // 2023-11-14, UTC
    static constexpr uint64_t kSeed = 12345;
    static constexpr double kMaxSplashSeconds = 30;

    GameTest() { engine::Random::Seed(kSeed); }

    // Boots, waits out the splash, then steps the two frames in which the level manager and
    // the level root start. Fails the test if the game scene never comes.
    void StartGame() {
        ASSERT_EQ(host.Boot(), "");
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
    platform::Deployment deployment =
        platform::Deployment::Load(engine::TemplateLibrary::AssetRoot());
    host::GameHost host{{&prefs, &remote, &analytics, &clock, &haptics, &review, &ads, &deployment},
                        {.clock = &clock}};
    engine::World& world = host.world();
    platform::HeadlessRunner& runner = host.runner();
};

}  // namespace GameTests
