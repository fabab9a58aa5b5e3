#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/template.h"
#include "engine/prefs.h"
#include "host/ad_settings.h"
#include "host/output_file.h"
#include "platform/clocks.h"
#include "platform/deployment.h"
#include "platform/json_remote_config.h"
#include "platform/jsonl_analytics.h"
#include "platform/memory_analytics.h"
#include "platform/recording_services.h"
#include "platform/services.h"
#include "platform/simulated_ad_network.h"
#include "platform/tee_analytics.h"

namespace host {

// What the back ends of a run are made from. Paths are empty when not given.
struct ServiceSettings {
    std::string variant;  // "", "conveyor" or "piggy"
    std::string remoteFile;
    std::string saveFile;
    std::string prefsFile;
    std::string language;    // a locale code saved as the player's language; empty: none
    std::string importFile;  // a save export that replaces the save
    std::string eventsFile;
    AdSettings ads;
    std::string clock = "2025-01-01T12:00:00";
    std::string tz = "UTC";
    bool isReviewFailing = false;  // the store refuses every review request
};

// Every back end of one run, made from the command line. They outlive each launch of the game,
// so a restart finds the same save, remote values and clock.
struct RunServices {
    std::unique_ptr<engine::PrefsStore> prefs;
    platform::JsonRemoteConfig remote;
    platform::MemoryAnalytics records;  // every call, for the bot and the demo
    OutputFile eventsOutput;            // --events, in place once the run has succeeded
    std::unique_ptr<platform::JsonlAnalytics> eventsFile;
    std::unique_ptr<platform::TeeAnalytics> analytics;
    std::unique_ptr<platform::SettableClock> clock;
    platform::SilentHaptics haptics;
    platform::RecordingReview review;
    AdSettings ads;
    std::unique_ptr<platform::SimulatedAdNetwork> adNetwork;
    platform::Deployment deployment =
        platform::Deployment::Load(engine::TemplateLibrary::AssetRoot());

    RunServices() = default;
    RunServices(const RunServices&) = delete;
    RunServices& operator=(const RunServices&) = delete;

    // Each launch of the app starts the advert service anew.
    void RenewAdNetwork();
    // What the game is to talk to.
    platform::Services Installed();
    // The advert result from now on.
    void SetAdResult(const std::string& result);
};

// Opens the save (and writes --prefs into it), reads the remote values and applies --variant,
// opens the events file (a new one, in place at the end), sets the clock from --clock in --tz.
// `observer`, when given, also sees every analytics call. Null, with `error` set, on any bad
// argument.
std::unique_ptr<RunServices> MakeServices(const ServiceSettings& settings,
                                          platform::AnalyticsSink* observer, std::string& error);

}  // namespace host
