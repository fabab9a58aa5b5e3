#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tz_rule.h"

namespace platform {

// A zone of the tz database: its offsets from UTC through history, and the rule beyond.
class TimeZone {
public:
    static TimeZone Utc();

    // Reads the zone ("UTC", "Europe/Berlin", "Asia/Shanghai") from $TZDIR, or else from
    // /usr/share/zoneinfo; "UTC" needs no file. Null, with `error` set, for a name that is
    // not a zone or a zone file that cannot be read.
    static std::optional<TimeZone> Load(std::string_view name, std::string& error);

    const std::string& Name() const { return name_; }

    // Seconds east of UTC at the instant.
    int32_t OffsetAt(int64_t unixSeconds) const;

    // The instant at which local clocks show `localSeconds` (counted like unix seconds). A
    // wall time that a change skips is read with the offset from before the change (so
    // 02:30 on a spring-forward night is 03:30 summer time); one that occurs twice, as the
    // first of the two.
    int64_t FromLocal(int64_t localSeconds) const;

private:
    std::string name_ = "UTC";
    std::vector<int64_t> changes_;
    std::vector<int32_t> offsets_;
    int32_t initialOffset_ = 0;
    std::optional<TzRule> rule_;
};

}  // namespace platform
