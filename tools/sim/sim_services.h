#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/prefs.h"
#include "platform/ad_network.h"
#include "platform/clocks.h"
#include "platform/json_remote_config.h"
#include "platform/jsonl_analytics.h"
#include "platform/memory_analytics.h"
#include "platform/recording_services.h"
#include "platform/tee_analytics.h"
#include "sim/ad_settings.h"
#include "sim/options.h"
#include "sim/output_file.h"

namespace sim {

// Every back end of one run, made from the command line. They outlive each launch of the game,
// so a restart finds the same save, remote values and clock.
struct SimServices {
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

    SimServices() = default;
    ~SimServices();  // uninstalls them, so that nothing reads a store that is gone
    SimServices(const SimServices&) = delete;
    SimServices& operator=(const SimServices&) = delete;

    // Makes these the services of the running game, with a fresh advert network: each launch
    // of the app starts the advert service anew.
    void Install();
    // The advert result from now on.
    void SetAdResult(const std::string& result);
};

// Opens the save (and writes --prefs into it), reads the remote values and applies --variant,
// opens the events file (a new one, in place at the end), sets the clock from --clock in --tz.
// `observer`, when given, also sees every analytics call. Null, with `error` set, on any bad
// argument.
std::unique_ptr<SimServices> MakeServices(const Options& options, platform::AnalyticsSink* observer,
                                          std::string& error);

}  // namespace sim
