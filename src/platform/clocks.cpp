/*
 * Reads time and zone offset from the operating system, and builds the settable clock once its
 * zone has loaded.
 */
#include "platform/clocks.h"

#include <chrono>
#include <ctime>

namespace platform {

int64_t SystemClock::NowUnixMicros() const {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

int32_t SystemClock::UtcOffsetSeconds(int64_t unixSeconds) const {
    auto instant = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // An instant that cannot be broken down counts as UTC.
    if (!localtime_r(&instant, &local)) return 0;
    // Seconds east of UTC at that instant, daylight saving included.
    return static_cast<int32_t>(local.tm_gmtoff);
}

std::optional<SettableClock> SettableClock::Create(int64_t startUnixMicros, std::string_view zone,
                                                   std::string& error) {
    std::optional<TimeZone> loaded = TimeZone::Load(zone, error);
    // `error` was passed to Load, which gives the reason.
    if (!loaded) return std::nullopt;
    return SettableClock(startUnixMicros, std::move(*loaded));
}

}  // namespace platform
