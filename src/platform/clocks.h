#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services.h"
#include "platform/time_zone.h"

namespace platform {

// The real clock, in the process's local time zone.
class SystemClock : public WallClock {
public:
    int64_t NowUnixMicros() const override;
    int32_t UtcOffsetSeconds(int64_t unixSeconds) const override;
};

// A clock that moves only when told, in a zone of choice: for tests and the simulator.
class SettableClock : public WallClock {
public:
    explicit SettableClock(int64_t startUnixMicros, TimeZone zone = TimeZone::Utc())
        : now_(startUnixMicros), zone_(std::move(zone)) {}

    // Null, with `error` set, when the zone cannot be loaded.
    static std::optional<SettableClock> Create(int64_t startUnixMicros, std::string_view zone,
                                               std::string& error);

    int64_t NowUnixMicros() const override { return now_; }
    int32_t UtcOffsetSeconds(int64_t unixSeconds) const override {
        return zone_.OffsetAt(unixSeconds);
    }

    void Set(int64_t unixMicros) { now_ = unixMicros; }
    void Advance(int64_t micros) { now_ += micros; }
    void SetZone(TimeZone zone) { zone_ = std::move(zone); }
    const TimeZone& Zone() const { return zone_; }

private:
    int64_t now_;
    TimeZone zone_;
};

}  // namespace platform
