/*
 * Assembles the platform services the game runs on, in two versions: one for a player, with a save
 * file, logged analytics and the system clock, and one for offscreen runs, with everything in
 * memory and a settable clock. Both factories only build the set; Install makes it current, and
 * the destructor withdraws it again.
 */
#include "app/front_end_services.h"

#include "app/options.h"
#include "config/saved_keys.h"
#include "platform/data_dirs.h"
#include "platform/jsonl_analytics.h"
#include "platform/memory_analytics.h"
#include "platform/memory_prefs_store.h"
#include "platform/sqlite_prefs_store.h"

namespace app {
namespace {

constexpr int64_t kOffscreenStartMicros = 1'717'243'200'000'000;  // 2024-06-01 12:00 UTC

void ApplyVariant(const std::string& variant, platform::JsonRemoteConfig& remote) {
    // An empty variant leaves the configured value alone; any other text than piggy sets it to
    // false.
    if (!variant.empty()) remote.Set("isPiggyScene", variant == "piggy");
}

platform::AdPolicy AdvertPolicy(bool isInteractive) {
    platform::AdPolicy policy;
    policy.watchSeconds = kAdvertSeconds;
    policy.isInteractive = isInteractive;
    return policy;
}

}  // namespace

FrontEndServices::~FrontEndServices() {
    // Withdraws the services only while this set is the current one, so that destroying an older
    // set does not remove a newer one.
    if (platform::CurrentServices().prefs == prefs.get()) platform::InstallServices({});
}

void FrontEndServices::Install() {
    platform::Services installed;
    // These are plain pointers into this object, which stays their owner and must outlive their
    // use.
    installed.prefs = prefs.get();
    installed.remote = &remote;
    installed.analytics = analytics.get();
    installed.clock = clock.get();
    installed.haptics = &haptics;
    installed.review = &review;
    installed.ads = &ads;
    installed.saveExportFile = saveExportFile;
    platform::InstallServices(installed);
}

void SaveLanguage(engine::PrefsStore& prefs, const std::string& language) {
    // An empty language keeps whatever the save already holds.
    if (!language.empty()) prefs.SetString(Spindrel::SavedKeys::kLanguage, language);
}

std::unique_ptr<FrontEndServices> PlayerServices(const Options& options, std::string& error) {
    auto services = std::make_unique<FrontEndServices>();
    std::filesystem::path save = options.saveFile;
    if (save.empty()) {
        platform::EnsureDir(platform::DataDir());  // the store says why if it cannot be made
        save = platform::DataDir() / "save.sqlite3";
    }
    auto store = std::make_unique<platform::SqlitePrefsStore>(save);
    // Checked before persistence, so that a save held by another process gets its own message.
    if (store->IsInUse()) {
        error = "the save '" + save.string() + "' is in use by another game window or simulator";
        return nullptr;
    }
    // Only a save named in the options must open; the default one is accepted even if it cannot
    // persist.
    if (!options.saveFile.empty() && !store->IsPersistent()) {
        error = "--save '" + options.saveFile + "' cannot be opened as a save file";
        return nullptr;
    }
    services->prefs = std::move(store);
    // The export lands beside the save: games/a.sqlite3 gives games/save-export.json.
    services->saveExportFile = save.parent_path() / "save-export.json";
    SaveLanguage(*services->prefs, options.language);
    services->remote = platform::JsonRemoteConfig::FromFile(
        options.remoteFile.empty() ? platform::ConfigDir() / "remote.json"
                                   : std::filesystem::path(options.remoteFile));
    // Must follow the assignment from the file, which replaces the whole remote configuration and
    // would wipe the variant.
    ApplyVariant(options.variant, services->remote);
    services->analytics =
        std::make_unique<platform::JsonlAnalytics>(platform::StateDir() / "analytics.jsonl");
    services->clock = std::make_unique<platform::SystemClock>();
    services->ads.SetPolicy(AdvertPolicy(true));
    return services;
}

std::unique_ptr<FrontEndServices> OffscreenServices(const std::string& variant,
                                                    const std::string& language) {
    auto services = std::make_unique<FrontEndServices>();
    services->prefs = std::make_unique<platform::MemoryPrefsStore>();
    SaveLanguage(*services->prefs, language);
    ApplyVariant(variant, services->remote);
    services->analytics = std::make_unique<platform::MemoryAnalytics>();
    auto clock = std::make_unique<platform::SettableClock>(kOffscreenStartMicros);
    // The typed pointer is taken before the move; services->clock owns the object, and
    // offscreenClock still lets a caller set the time.
    services->offscreenClock = clock.get();
    services->clock = std::move(clock);
    services->ads.SetPolicy(AdvertPolicy(false));
    return services;
}

}  // namespace app
