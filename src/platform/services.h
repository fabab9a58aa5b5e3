#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/prefs.h"

namespace platform {

class AdNetwork;

// ---- analytics and attribution ---------------------------------------------------------

enum class AnalyticsCall { Event, LevelStarted, LevelCompleted, Attribution };

using ParamValue = std::variant<std::string, int32_t, double>;

struct AnalyticsRecord {
    double t = 0;  // game seconds when the call was made
    AnalyticsCall call = AnalyticsCall::Event;
    std::string type;  // event name, or the attribution token
    int32_t level = 0;
    std::vector<std::pair<std::string, ParamValue>> params;  // in the order set
};

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void Record(const AnalyticsRecord& record) = 0;
};

// ---- remote configuration --------------------------------------------------------------

// Values the publisher may tune; every getter gives `def` for a missing key, and for a value of
// another type unless its meaning as the asked type is plain.
class RemoteConfigSource {
public:
    virtual ~RemoteConfigSource() = default;
    virtual std::string GetString(std::string_view key, std::string_view def) const = 0;
    virtual int32_t GetInt(std::string_view key, int32_t def) const = 0;
    virtual bool GetBool(std::string_view key, bool def) const = 0;
    virtual float GetFloat(std::string_view key, float def) const = 0;
    virtual void Set(std::string_view key, nlohmann::json value) = 0;
};

// ---- wall clock ------------------------------------------------------------------------

class WallClock {
public:
    virtual ~WallClock() = default;
    // Microseconds since 1970-01-01 00:00:00 UTC.
    virtual int64_t NowUnixMicros() const = 0;
    // Offset of local time from UTC, in seconds, at the given instant, in the zone in force.
    virtual int32_t UtcOffsetSeconds(int64_t unixSeconds) const = 0;
};

// ---- stand-ins for store services ------------------------------------------------------

class HapticsService {
public:
    virtual ~HapticsService() = default;
    virtual void Play(int kind) = 0;
};

// What the store hands back for a granted review request; LaunchFlow takes it.
struct ReviewInfo {
    int64_t flowId = 0;
};

// The store's in-app review. A request completes later, never inside the call: its handler is
// called from Tick, on the thread that ticks (the game's main thread), with an error code (0 for
// none) and, without error, the information to launch the flow with.
class ReviewService {
public:
    using FlowHandler = std::function<void(int error, const ReviewInfo& info)>;

    virtual ~ReviewService() = default;
    virtual void RequestFlow(FlowHandler onDone) = 0;
    // Whether a prompt is shown, and when, is the store's choice.
    virtual void LaunchFlow(const ReviewInfo& info) = 0;
    // Delivers the completions due.
    virtual void Tick() = 0;
};

// ---- deployment ----------------------------------------------------------------------

// Values of the deployment the game runs in (advert application key, attribution tokens, the
// debug switch). Values may be secrets, so they are never logged.
class DeploymentValues {
public:
    using TextMap = std::map<std::string, std::string>;

    virtual ~DeploymentValues() = default;
    // A text value.
    virtual std::optional<std::string> Get(std::string_view key) const = 0;
    // An object of texts, like {"10":"k3v9qa"}.
    virtual std::optional<TextMap> GetObject(std::string_view key) const = 0;
};

// The back ends the running game talks to; the program (game window, simulator, test)
// installs them before the first scene loads. Pointers are borrowed, never owned.
struct Services {
    engine::PrefsStore* prefs = nullptr;
    RemoteConfigSource* remote = nullptr;
    AnalyticsSink* analytics = nullptr;
    WallClock* clock = nullptr;
    HapticsService* haptics = nullptr;
    ReviewService* review = nullptr;
    AdNetwork* ads = nullptr;
    const DeploymentValues* deployment = nullptr;
    // Where the settings panel exports the save to and imports it from; empty: nowhere.
    std::filesystem::path saveExportFile{};
};

namespace detail {
inline Services& InstalledServices() {
    static Services installed;
    return installed;
}
}  // namespace detail

inline void InstallServices(const Services& services) {
    detail::InstalledServices() = services;
    engine::PlayerPrefs::Install(services.prefs);
}

inline const Services& CurrentServices() {
    return detail::InstalledServices();
}

}  // namespace platform
