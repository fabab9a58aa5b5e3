/*
 * Covers the text in which the moment of leaving is saved and the way it is read back. A settable
 * clock supplies both instant and zone: LocalNow takes a local time from it, EncodeLastLoginTime
 * turns that into a decimal number, and DecodeLastLoginTime rebuilds the time using the zone the
 * clock has at that moment. The time away must come from the instants, not from the wall times,
 * which jump when the offset changes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "game/last_login_time.h"
#include "platform/clocks.h"
#include "platform/time_zone.h"

namespace {

using namespace Spindrel;
using platform::SettableClock;
using platform::TimeZone;

constexpr int64_t kMicros = 1'000'000;
constexpr int64_t k2024Utc = 1'704'067'200 * kMicros;  // 2024-01-01 00:00:00 UTC
// A tick is 100 nanoseconds, so one microsecond is ten ticks.
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t k2024Ticks = 638'396'640'000'000'000;  // 2024-01-01 since 0001-01-01

TimeZone Zone(const char* name) {
    std::string error;
    std::optional<TimeZone> zone = TimeZone::Load(name, error);
    EXPECT_TRUE(zone) << error;
    return zone ? *zone : TimeZone::Utc();
}

// The number is the UTC tick count with the top bit set as the mark of local time: -2^63 + 638 396
// 640 000 000 000 = -8 584 975 396 854 775 808. The zone leaves no trace in it, so both clocks
// give the same text.
TEST(LastLoginTimeTest, TheSavedTextIsTheLocalKindBinaryOfTheInstant) {
    SettableClock utc(k2024Utc);
    SettableClock shanghai(k2024Utc, Zone("Asia/Shanghai"));
    EXPECT_EQ(EncodeLastLoginTime(LocalNow(utc)), "-8584975396854775808");
    EXPECT_EQ(EncodeLastLoginTime(LocalNow(shanghai)), "-8584975396854775808");
}

TEST(LastLoginTimeTest, ReadingBackGivesTheInstantInTheZoneInForce) {
    SettableClock clock(k2024Utc + 123'456'789, Zone("Europe/Berlin"));
    const LocalDateTime left = LocalNow(clock);
    const std::string saved = EncodeLastLoginTime(left);

    clock.SetZone(Zone("Asia/Shanghai"));  // the player flew east
    std::optional<LocalDateTime> read = DecodeLastLoginTime(saved, clock);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->unixMicros, left.unixMicros);
    EXPECT_EQ(read->utcOffsetSeconds, 8 * 3600);
    // The extra 123 456 789 microseconds are 1 234 567 890 ticks, and Shanghai adds eight hours to
    // the wall time.
    EXPECT_EQ(read->LocalTicks(), k2024Ticks + 1'234'567'890 + 8 * 3600 * kTicksPerSecond);
}

TEST(LastLoginTimeTest, TimeAwayIsRealTimeAcrossAChangeOfOffset) {
    // Berlin leaves summer time at 01:00 UTC on 2024-10-27.
    SettableClock clock(1'729'987'200 * kMicros, Zone("Europe/Berlin"));  // 00:00 UTC
    const std::string saved = EncodeLastLoginTime(LocalNow(clock));
    clock.Advance(2 * 3600 * kMicros);
    const LocalDateTime now = LocalNow(clock);
    std::optional<LocalDateTime> left = DecodeLastLoginTime(saved, clock);
    ASSERT_TRUE(left);
    // The wall clock goes from 02:00 summer time to 03:00 winter time, one hour by its hands,
    // although two hours have passed.
    EXPECT_EQ(MicrosBetween(now, *left), 2 * 3600 * kMicros);
    EXPECT_EQ(now.LocalTicks() - left->LocalTicks(), 1 * 3600 * kTicksPerSecond);
}

TEST(LastLoginTimeTest, OtherKindsAreRead) {
    // The clock stands at 1970, so the 2024 instants expected below can come only from the text;
    // the clock lends its zone.
    SettableClock clock(0, Zone("Asia/Shanghai"));
    // Bit 62 marks UTC. The tick count lies below that bit, so the two can be joined with an or.
    const int64_t utcKind = int64_t{1} << 62 | k2024Ticks;
    std::optional<LocalDateTime> utc = DecodeLastLoginTime(std::to_string(utcKind), clock);
    ASSERT_TRUE(utc);
    EXPECT_EQ(utc->unixMicros, k2024Utc);

    // Unspecified kind holds the wall time: 08:00 in Shanghai is midnight UTC.
    const int64_t wallTicks = k2024Ticks + 8 * 3600 * kTicksPerSecond;
    std::optional<LocalDateTime> wall = DecodeLastLoginTime(std::to_string(wallTicks), clock);
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->unixMicros, k2024Utc);
}

TEST(LastLoginTimeTest, EmptyOrUnreadableTextsReadAsNone) {
    SettableClock clock(k2024Utc);
    // The whole text must be a number: trailing letters fail, and so does a leading space before a
    // value that reads well without it. The twenty nines do not fit in 64 bits.
    for (const char* text : {"", "abc", "12x", " -8584975396854775808", "99999999999999999999",
                             "4611686018427387903"}) {  // the last: ticks beyond year 9999
        EXPECT_FALSE(DecodeLastLoginTime(text, clock)) << text;
    }
}

}  // namespace
