#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class WallClock;
}

namespace Spindrel {

// A moment of the wall clock: the instant, and the offset of the local time from UTC that the
// time zone in force gives it.
struct LocalDateTime {
    int64_t unixMicros = 0;  // since 1970-01-01 00:00:00 UTC
    int32_t utcOffsetSeconds = 0;

    // Local time in ticks of 100 ns since 0001-01-01 00:00:00.
    int64_t LocalTicks() const;
};

// The clock's now, in its time zone.
LocalDateTime LocalNow(const platform::WallClock& clock);

// The saved text of "LAST_LOGIN_TIME": the decimal text of a 64-bit date-time whose two top bits
// hold its kind (binary 10, local) and whose other bits hold the instant as UTC ticks. So
// 2024-01-01 00:00:00 UTC is "-8584975396854775808".
std::string EncodeLastLoginTime(const LocalDateTime& moment);

// The moment a saved text stands for, read with the clock's time zone; none for an empty or
// unreadable text. UTC kind holds UTC ticks, unspecified kind the local wall time.
std::optional<LocalDateTime> DecodeLastLoginTime(std::string_view text,
                                                 const platform::WallClock& clock);

// Real time from `earlier` to `later`, in microseconds; negative when the clock moved back.
// Measured between instants, so a change of the local offset in between does not count.
inline int64_t MicrosBetween(const LocalDateTime& later, const LocalDateTime& earlier) {
    return later.unixMicros - earlier.unixMicros;
}

}  // namespace Spindrel
