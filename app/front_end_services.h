#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/template.h"
#include "engine/prefs.h"
#include "platform/clocks.h"
#include "platform/deployment.h"
#include "platform/json_remote_config.h"
#include "platform/recording_services.h"
#include "platform/services.h"
#include "platform/simulated_ad_network.h"

namespace app {

struct Options;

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
    platform::Deployment deployment =
        platform::Deployment::Load(engine::TemplateLibrary::AssetRoot());
    std::filesystem::path saveExportFile;  // where the settings panel exports the save to

    FrontEndServices() = default;
    FrontEndServices(const FrontEndServices&) = delete;
    FrontEndServices& operator=(const FrontEndServices&) = delete;

    // What the game is to talk to.
    platform::Services Installed();
};

// As on a player's machine: the save in DataDir()/save.sqlite3 (or --save), remote values from
// ConfigDir()/remote.json (or --remote), analytics appended to StateDir()/analytics.jsonl, the
// system clock, adverts the player watches or skips. --variant overrides which game scene the
// remote values pick; --locale is saved as the player's language. Null, with `error` set,
// when the save given cannot be opened.
std::unique_ptr<FrontEndServices> PlayerServices(const Options& options, std::string& error);

// For a picture that comes out the same on every run: a new save in memory, no remote file,
// analytics kept in memory, a clock that starts at a fixed instant, adverts that end by
// themselves once watched. A language other than empty is saved as the player's choice.
std::unique_ptr<FrontEndServices> OffscreenServices(const std::string& variant,
                                                    const std::string& language);

// Saves a language (a locale code) as the player's choice; an empty one changes nothing.
void SaveLanguage(engine::PrefsStore& prefs, const std::string& language);

}  // namespace app
