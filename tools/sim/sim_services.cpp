/*
 * Builds the back ends of one run from the command-line options and makes them the platform's
 * current services. MakeServices runs four steps that fill a SimServices and stops at the first
 * that fails. Install then hands out raw pointers into that object, so it needs a successful
 * MakeServices before it, and the object must outlive their use; the destructor withdraws them.
 */
#include "sim/sim_services.h"

#include <vector>

#include "config/save_export.h"
#include "config/saved_keys.h"
#include "platform/iso8601.h"
#include "platform/memory_prefs_store.h"
#include "platform/services.h"
#include "platform/sqlite_prefs_store.h"
#include "sim/files.h"
#include "sim/prefs_seed.h"

namespace sim {
namespace {

bool ImportSave(const std::string& path, engine::PrefsStore& prefs, std::string& error) {
    std::optional<std::string> text = ReadTextFile(path, error);
    if (!text) return false;
    std::string why;
    std::optional<std::vector<engine::PrefEntry>> entries = Spindrel::ReadSaveExport(*text, why);
    // Reading the export and storing its entries both report through `why`, so one message covers
    // either failure.
    if (!entries || !prefs.ReplaceAll(*entries, why)) {
        error = "--import '" + path + "' " + why;
        return false;
    }
    return true;
}

// The sources go in one after another: the import, then the language, then --prefs. A later one
// lands on top, so a language key in --prefs is written after the --language value.
bool OpenPrefs(const Options& options, SimServices& services, std::string& error) {
    if (options.saveFile.empty()) {
        services.prefs = std::make_unique<platform::MemoryPrefsStore>();
    } else {
        auto store = std::make_unique<platform::SqlitePrefsStore>(options.saveFile);
        // A store that would not persist is refused, so a run with --save does not go on with
        // progress that would be lost.
        if (!store->IsPersistent()) {
            error = "--save '" + options.saveFile + "' " +
                    (store->IsInUse() ? "is in use by another game window or simulator"
                                      : "cannot be opened as a save file");
            return false;
        }
        services.prefs = std::move(store);
    }
    if (!options.importFile.empty() && !ImportSave(options.importFile, *services.prefs, error)) {
        return false;
    }
    if (!options.language.empty())
        services.prefs->SetString(Spindrel::SavedKeys::kLanguage, options.language);
    if (options.prefsFile.empty()) return true;
    std::optional<nlohmann::json> values = ReadJsonObjectFile(options.prefsFile, "--prefs", error);
    return values && WritePrefs(*values, *services.prefs, error);
}

bool ReadRemote(const Options& options, SimServices& services, std::string& error) {
    if (!options.remoteFile.empty()) {
        std::optional<nlohmann::json> values =
            ReadJsonObjectFile(options.remoteFile, "--remote", error);
        if (!values) return false;
        services.remote = platform::JsonRemoteConfig(std::move(*values));
    }
    // Set after the file is loaded, because the assignment above replaces the whole configuration;
    // --variant therefore wins over an isPiggyScene in the file. A variant other than "piggy" sets
    // it to false, and an empty one leaves the file's value alone.
    if (!options.variant.empty()) services.remote.Set("isPiggyScene", options.variant == "piggy");
    return true;
}

bool OpenAnalytics(const Options& options, platform::AnalyticsSink* observer, SimServices& services,
                   std::string& error) {
    // The tee gets bare pointers: `records` and `eventsFile` live in `services`, but the observer
    // belongs to the caller and must last as long as the analytics are used.
    std::vector<platform::AnalyticsSink*> sinks = {&services.records};
    if (!options.eventsFile.empty()) {
        // Each run writes its own events, not after an earlier run's.
        if (!services.eventsOutput.Open(options.eventsFile, error)) return false;
        services.eventsFile =
            std::make_unique<platform::JsonlAnalytics>(services.eventsOutput.TempPath());
        sinks.push_back(services.eventsFile.get());
    }
    if (observer) sinks.push_back(observer);
    services.analytics = std::make_unique<platform::TeeAnalytics>(std::move(sinks));
    return true;
}

bool SetClock(const Options& options, SimServices& services, std::string& error) {
    std::string why;
    // The zone is loaded first because --clock is a local time: 12:00 is 11:00 UTC in a zone at
    // +01:00 but 17:00 UTC in one at -05:00.
    std::optional<platform::TimeZone> zone = platform::TimeZone::Load(options.tz, why);
    if (!zone) {
        error = "--tz '" + options.tz + "': " + why;
        return false;
    }
    std::optional<int64_t> start = platform::ParseIso8601Local(options.clock, *zone, why);
    if (!start) {
        error = "--clock '" + options.clock + "': " + why;
        return false;
    }
    services.clock = std::make_unique<platform::SettableClock>(*start, std::move(*zone));
    return true;
}

}  // namespace

SimServices::~SimServices() {
    // If another set has been installed since, its prefs pointer differs and it stays in place.
    // The members are destroyed only after this body, so the stores still exist while they are
    // withdrawn.
    if (platform::CurrentServices().prefs == prefs.get()) platform::InstallServices({});
}

void SimServices::Install() {
    // The policy is built from `ads` as it stands now, so a result set during one launch carries
    // over to the next.
    adNetwork = std::make_unique<platform::SimulatedAdNetwork>(NetworkPolicy(ads));
    platform::Services installed;
    installed.prefs = prefs.get();
    installed.remote = &remote;
    installed.analytics = analytics.get();
    installed.clock = clock.get();
    installed.haptics = &haptics;
    installed.review = &review;
    installed.ads = adNetwork.get();
    platform::InstallServices(installed);
}

void SimServices::SetAdResult(const std::string& result) {
    ads.result = result;
    // Before the first Install there is no network yet; the stored result is then picked up when
    // Install makes one.
    if (adNetwork) adNetwork->SetPolicy(NetworkPolicy(ads));
}

std::unique_ptr<SimServices> MakeServices(const Options& options, platform::AnalyticsSink* observer,
                                          std::string& error) {
    auto services = std::make_unique<SimServices>();
    services->ads = options.ads;
    services->review.SetFailing(options.isReviewFailing);
    // The && chain leaves `error` with the message of the step that failed. Clock and remote
    // values come before the prefs, so a bad --tz or --remote ends the run before the save file is
    // opened or written.
    bool isGood = SetClock(options, *services, error) && ReadRemote(options, *services, error) &&
                  OpenPrefs(options, *services, error) &&
                  OpenAnalytics(options, observer, *services, error);
    if (!isGood) return nullptr;
    return services;
}

}  // namespace sim
