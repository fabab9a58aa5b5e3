#pragma once

#include <memory>
#include <string>

#include "engine/prefs.h"
#include "platform/ad_network.h"
#include "platform/clocks.h"
#include "platform/json_remote_config.h"
#include "platform/recording_services.h"
#include "platform/services.h"

namespace app {

// Seconds of a simulated advert before it counts as watched.
constexpr float kAdvertSeconds = 5;

// Every back end the running game talks to, owned for the whole run.
struct FrontEndServices {
    std::unique_ptr<engine::PrefsStore> prefs;
    platform::JsonRemoteConfig remote;
    std::unique_ptr<platform::AnalyticsSink> analytics;
    std::unique_ptr<platform::WallClock> clock;
    platform::SettableClock* offscreenClock = nullptr;  // moved with the frames when set
    platform::SilentHaptics haptics;
    platform::LoggingReview review;
    platform::SimulatedAdNetwork ads;

    // Makes these the services of the running game.
    void Install();
};

// As on a player's machine: the save in DataDir()/save.sqlite3, remote values from
// ConfigDir()/remote.json, analytics appended to StateDir()/analytics.jsonl, the system clock,
// adverts the player watches or skips. A variant ("conveyor", "piggy") overrides which game
// scene the remote values pick; empty keeps theirs.
std::unique_ptr<FrontEndServices> PlayerServices(const std::string& variant);

// For a picture that comes out the same on every run: a new save in memory, no remote file,
// analytics kept in memory, a clock that starts at a fixed instant, adverts that end by
// themselves once watched.
std::unique_ptr<FrontEndServices> OffscreenServices(const std::string& variant);

}  // namespace app
