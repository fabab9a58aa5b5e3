#include "game/last_login_time.h"

#include <algorithm>
#include <charconv>

#include "platform/services.h"

namespace Spindrel {
namespace {

constexpr int64_t kTicksPerMicro = 10;
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 since 0001-01-01
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;      // 9999-12-31 23:59:59.9999999
constexpr int64_t kMicrosPerSecond = 1'000'000;

// The kind in the top two bits. Local kinds (10, and 11 for the repeated hour when clocks go
// back) hold UTC ticks as UTC kind (01) does; unspecified kind (00) holds the wall time.
constexpr int kKindShift = 62;
constexpr uint64_t kTicksMask = (uint64_t{1} << kKindShift) - 1;
constexpr uint64_t kLocalKind = 2;
constexpr uint64_t kUnspecifiedKind = 0;

int64_t TicksFromUnixMicros(int64_t unixMicros) {
    constexpr int64_t kMinMicros = -kUnixEpochTicks / kTicksPerMicro;
    constexpr int64_t kMaxMicros = (kMaxTicks - kUnixEpochTicks) / kTicksPerMicro;
    return kUnixEpochTicks + std::clamp(unixMicros, kMinMicros, kMaxMicros) * kTicksPerMicro;
}

int64_t UnixMicrosFromTicks(int64_t ticks) {
    return (ticks - kUnixEpochTicks) / kTicksPerMicro;
}

LocalDateTime AtInstant(int64_t unixMicros, const platform::WallClock& clock) {
    const int64_t seconds = unixMicros / kMicrosPerSecond;
    return {unixMicros, clock.UtcOffsetSeconds(seconds)};
}

// The instant local clocks show `localTicks` at: the offset is looked up once at a first guess
// and again at the instant it gives, which settles it except within a change of offset.
int64_t InstantOfLocal(int64_t localTicks, const platform::WallClock& clock) {
    auto offsetMicros = [&clock](int64_t unixMicros) {
        return int64_t{clock.UtcOffsetSeconds(unixMicros / kMicrosPerSecond)} * kMicrosPerSecond;
    };
    const int64_t localMicros = UnixMicrosFromTicks(localTicks);
    return localMicros - offsetMicros(localMicros - offsetMicros(localMicros));
}

}  // namespace

int64_t LocalDateTime::LocalTicks() const {
    return TicksFromUnixMicros(unixMicros) + int64_t{utcOffsetSeconds} * kTicksPerSecond;
}

LocalDateTime LocalNow(const platform::WallClock& clock) {
    return AtInstant(clock.NowUnixMicros(), clock);
}

std::string EncodeLastLoginTime(const LocalDateTime& moment) {
    const auto ticks = static_cast<uint64_t>(TicksFromUnixMicros(moment.unixMicros));
    const uint64_t binary = (kLocalKind << kKindShift) | ticks;
    return std::to_string(static_cast<int64_t>(binary));
}

std::optional<LocalDateTime> DecodeLastLoginTime(std::string_view text,
                                                 const platform::WallClock& clock) {
    if (text.empty()) return std::nullopt;
    int64_t binary = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, binary);
    if (error != std::errc() || stop != end) return std::nullopt;

    const auto bits = static_cast<uint64_t>(binary);
    const auto ticks = static_cast<int64_t>(bits & kTicksMask);
    if (ticks > kMaxTicks) return std::nullopt;
    const bool isWallTime = bits >> kKindShift == kUnspecifiedKind;
    return AtInstant(isWallTime ? InstantOfLocal(ticks, clock) : UnixMicrosFromTicks(ticks), clock);
}

}  // namespace Spindrel
