/*
 * Checks the chain from zone data to clocks: zone files, the rule text that ends them, ISO 8601
 * parsing and the two clock classes. Tables of cases pair a zone, rule or text with a UTC instant
 * and the expected offset or time. UtcSeconds turns those instants into numbers by way of the
 * parser under test, so two literal Unix values in the parsing test anchor the rest. The zone
 * tests need the system's zone files.
 */
#include <time.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/clocks.h"
#include "platform/iso8601.h"
#include "platform/time_zone.h"
#include "platform/tz_rule.h"
#include "platform/tzif.h"
#include "test_support.h"

namespace platform {
namespace {

// The parser and the clocks count in microseconds, while zones, rules and offset queries use
// seconds; this factor converts between them.
constexpr int64_t kMicros = 1000000;

// A failed load is reported as a test failure and UTC is returned, so the caller can go on without
// reading an empty optional.
TimeZone Zone(const char* name) {
    std::string error;
    std::optional<TimeZone> zone = TimeZone::Load(name, error);
    EXPECT_TRUE(zone) << error;
    return zone ? *zone : TimeZone::Utc();
}

// Integer division drops a fraction of a second. Whole seconds stay exact before 1970 too:
// -1000000 / 1000000 is -1.
int64_t UtcSeconds(const char* text) {
    std::string error;
    std::optional<int64_t> micros = ParseIso8601Local(text, TimeZone::Utc(), error);
    EXPECT_TRUE(micros) << error;
    return micros.value_or(0) / kMicros;
}

struct OffsetCase {
    const char* zone;
    const char* utc;
    int32_t offset;
};

TEST(TimeZoneTest, OffsetsFollowTheZoneAndItsSummerTime) {
    // Instants on both sides of a change pin the switch to the second: Berlin goes to 7200 at
    // 01:00:00Z on 30 March 2025 and still has 3600 one second earlier.
    const std::vector<OffsetCase> cases = {
        {"UTC", "2025-07-01T00:00:00Z", 0},
        {"Asia/Shanghai", "2025-01-15T12:00:00Z", 8 * 3600},
        {"Asia/Shanghai", "2025-07-15T12:00:00Z", 8 * 3600},
        {"Europe/Berlin", "2025-01-15T12:00:00Z", 3600},
        {"Europe/Berlin", "2025-07-15T12:00:00Z", 7200},
        {"Europe/Berlin", "2025-03-30T00:59:59Z", 3600},  // the second before the change
        {"Europe/Berlin", "2025-03-30T01:00:00Z", 7200},
        {"Europe/Berlin", "2025-10-26T00:59:59Z", 7200},
        {"Europe/Berlin", "2025-10-26T01:00:00Z", 3600},
        {"Europe/Berlin", "2080-07-15T12:00:00Z", 7200},  // past the listed changes: the rule
        {"Europe/Berlin", "2080-12-15T12:00:00Z", 3600},
        {"America/New_York", "2025-01-15T12:00:00Z", -5 * 3600},
        {"America/New_York", "2025-07-15T12:00:00Z", -4 * 3600},
        {"Australia/Sydney", "2025-01-15T12:00:00Z", 11 * 3600},  // summer in January
        {"Australia/Sydney", "2025-07-15T12:00:00Z", 10 * 3600},
        {"Australia/Sydney", "2090-01-01T00:00:00Z", 11 * 3600},
    };
    EXPECT_EQ(Zone("Europe/Berlin").OffsetAt(INT64_MAX), 3600);  // no overflow at the edges
    // Before the first listed change the offset is constant, so the smallest instant must agree
    // with one about 34,800 years before 1970.
    EXPECT_EQ(Zone("Europe/Berlin").OffsetAt(INT64_MIN),
              Zone("Europe/Berlin").OffsetAt(-1LL << 40));
    for (const OffsetCase& c : cases) {
        EXPECT_EQ(Zone(c.zone).OffsetAt(UtcSeconds(c.utc)), c.offset) << c.zone << " " << c.utc;
    }
}

TEST(TimeZoneTest, BadNamesAreRefusedWithAClearError) {
    // Covers an empty name, an unknown zone, an absolute path, steps through "..", a trailing
    // slash and a name that is a folder. "Europe/../Europe/Berlin" is refused although it would
    // lead to a real zone file.
    for (const char* name : {"", "Nowhere/City", "../../etc/passwd", "/etc/localtime",
                             "Europe/../Europe/Berlin", "Europe/", "Europe"}) {
        std::string error;
        EXPECT_FALSE(TimeZone::Load(name, error)) << name;
        // The message must quote the name as given, in single quotes, so the empty name shows up
        // as ''.
        EXPECT_NE(error.find(std::string("'") + name + "'"), std::string::npos) << error;
    }
}

TEST(TimeZoneTest, ADamagedZoneFileIsAnError) {
    test::TempDir dir;
    std::filesystem::create_directories(dir / "Bad");
    // The text starts with the right magic letters but ends before a full header, so the failure
    // has to come from reading the contents.
    test::WriteFile(dir / "Bad/Zone", "TZif2 but nothing after it");
    // TZDIR makes the zone lookup use the temporary folder instead of the system one.
    test::ScopedEnv tzdir("TZDIR", dir.Path().string());
    std::string error;
    EXPECT_FALSE(TimeZone::Load("Bad/Zone", error));
    EXPECT_NE(error.find("Bad/Zone"), std::string::npos) << error;
}

// The rule at the end of a zone file must agree with the changes the file lists.
TEST(TzRuleTest, TheFileRuleAgreesWithTheListedChanges) {
    for (const char* name : {"Europe/Berlin", "America/New_York", "Australia/Sydney",
                             "America/Santiago", "Europe/Dublin"}) {
        SCOPED_TRACE(name);
        std::string error;
        // Parsed straight from the system file, because the test needs the raw change list and
        // footer next to the loaded zone.
        std::optional<TzifData> data =
            ParseTzif(test::ReadFile(std::filesystem::path("/usr/share/zoneinfo") / name), error);
        ASSERT_TRUE(data) << error;
        std::optional<TzRule> rule = TzRule::Parse(data->footer);
        ASSERT_TRUE(rule) << data->footer;
        TimeZone zone = Zone(name);
        int64_t from = UtcSeconds("2026-01-01T00:00:00Z");
        for (int64_t change : data->changes) {
            // The footer describes the current rule, and older changes may follow other laws, so
            // they are left out.
            if (change < from) continue;
            // Comparing the second before a change and the change itself catches a rule that
            // switches even one second early or late.
            ASSERT_EQ(rule->OffsetAt(change - 1), zone.OffsetAt(change - 1)) << change - 1;
            ASSERT_EQ(rule->OffsetAt(change), zone.OffsetAt(change)) << change;
        }
        // Daily steps find disagreement between changes. The loop stops at the last listed change
        // because later offsets come from the rule itself and would prove nothing.
        for (int64_t t = from; t < data->changes.back(); t += 86400) {
            ASSERT_EQ(rule->OffsetAt(t), zone.OffsetAt(t)) << t;
        }
    }
}

struct RuleCase {
    const char* rule;
    const char* utc;
    int32_t offset;
};

TEST(TzRuleTest, RulesGiveTheirOffsets) {
    // Offsets in these rules count westward, so "<+08>-8" is eight hours ahead of UTC. A date
    // without a time means 02:00 local: M3.2.0 in EST switches at 02:00 + 5 h = 07:00Z. Times may
    // be negative or pass 24 hours: "J365/25" ends at 25:00 summer time on 31 December, which is
    // midnight standard time, just when "0/0" starts the next year, so no gap is left. In
    // "IST-1GMT0" the second name is the winter period, with the smaller offset.
    const std::vector<RuleCase> cases = {
        {"<+08>-8", "2025-07-01T00:00:00Z", 8 * 3600},
        {"EST5EDT,M3.2.0,M11.1.0", "2025-03-09T06:59:59Z", -5 * 3600},
        {"EST5EDT,M3.2.0,M11.1.0", "2025-03-09T07:00:00Z", -4 * 3600},
        {"EST5EDT,0/0,J365/25", "2025-01-01T03:00:00Z", -4 * 3600},  // summer all year
        {"EST5EDT,0/0,J365/25", "2025-12-31T23:00:00Z", -4 * 3600},
        {"<-03>3<-02>,M3.5.0/-2,M10.5.0/-1", "2025-07-01T00:00:00Z", -2 * 3600},
        {"IST-1GMT0,M10.5.0,M3.5.0/1", "2025-01-15T00:00:00Z", 0},  // negative summer time
        {"IST-1GMT0,M10.5.0,M3.5.0/1", "2025-07-15T00:00:00Z", 3600},
        {"XXX-5:30", "2025-07-01T00:00:00Z", 5 * 3600 + 1800},
        {"ABC3DEF,J60,J300", "2024-03-01T02:59:59Z",
         -3 * 3600},  // J60 is 1 March, even in leap years
        {"ABC3DEF,J60,J300", "2024-03-01T05:00:00Z", -2 * 3600},
    };
    for (const RuleCase& c : cases) {
        std::optional<TzRule> rule = TzRule::Parse(c.rule);
        ASSERT_TRUE(rule) << c.rule;
        EXPECT_EQ(rule->OffsetAt(UtcSeconds(c.utc)), c.offset) << c.rule << " " << c.utc;
    }
}

TEST(TzRuleTest, MalformedRulesAreRefused) {
    // Refused here: names under three characters, a missing offset, summer time without both
    // dates, month 13, weekday 7, week 0, day J0 (J days count from 1), trailing text and an
    // offset over 24 hours.
    for (const char* text :
         {"", "CE-1", "CET", "CET-1CEST", "CET-1CEST,M13.5.0,M10.5.0", "CET-1CEST,M3.5.7,M10.5.0",
          "CET-1CEST,M3.0.0,M10.5.0", "CET-1CEST,M3.5.0", "CET-1CEST,J0,J100",
          "CET-1CEST,M3.5.0,M10.5.0x", "<+0>-8", "CET-25"}) {
        EXPECT_FALSE(TzRule::Parse(text)) << text;
    }
}

struct ParseCase {
    const char* text;
    const char* zone;
    const char* utc;  // the same instant, written in UTC
    // Kept apart from the UTC text because UtcSeconds drops anything below a second.
    int64_t extraMicros;
};

TEST(Iso8601Test, LocalTimesAndExplicitOffsets) {
    // An offset in the text wins over the zone. In the skipped hour the offset from before the
    // change applies: 02:30 at +1 is 01:30Z. In the repeated hour the first pass is taken: 02:30
    // at +2 is 00:30Z.
    const std::vector<ParseCase> cases = {
        {"2025-01-01T12:00:00", "UTC", "2025-01-01T12:00:00Z", 0},
        {"2025-01-01T12:00:00", "Asia/Shanghai", "2025-01-01T04:00:00Z", 0},
        {"2025-01-01T12:00:00", "Europe/Berlin", "2025-01-01T11:00:00Z", 0},
        {"2025-07-01T12:00:00", "Europe/Berlin", "2025-07-01T10:00:00Z", 0},
        {"2025-07-01T12:00:00Z", "Europe/Berlin", "2025-07-01T12:00:00Z", 0},
        {"2025-07-01T12:00:00+08:00", "Europe/Berlin", "2025-07-01T04:00:00Z", 0},
        {"2025-07-01T12:00:00-03:30", "UTC", "2025-07-01T15:30:00Z", 0},
        {"2025-07-01T12:00:00.25", "UTC", "2025-07-01T12:00:00Z", 250000},
        {"2025-07-01T12:00:00.000001Z", "UTC", "2025-07-01T12:00:00Z", 1},
        {"2025-03-30T02:30:00", "Europe/Berlin", "2025-03-30T01:30:00Z", 0},  // skipped hour
        {"2025-10-26T02:30:00", "Europe/Berlin", "2025-10-26T00:30:00Z", 0},  // hour seen twice
        {"2024-02-29T00:00:00", "UTC", "2024-02-29T00:00:00Z", 0},
        {"1969-12-31T23:59:59", "UTC", "1969-12-31T23:59:59Z", 0},
    };
    for (const ParseCase& c : cases) {
        std::string error;
        std::optional<int64_t> micros = ParseIso8601Local(c.text, Zone(c.zone), error);
        ASSERT_TRUE(micros) << c.text << ": " << error;
        EXPECT_EQ(*micros, UtcSeconds(c.utc) * kMicros + c.extraMicros) << c.text << " " << c.zone;
    }
    // Both sides of the comparisons above go through the same parser, so a shared error could
    // cancel out; these literals tie it to real Unix time, before 1970 as well.
    EXPECT_EQ(UtcSeconds("2025-01-01T12:00:00Z"), 1735732800);
    EXPECT_EQ(UtcSeconds("1969-12-31T23:59:59Z"), -1);
}

TEST(Iso8601Test, BadTextIsAClearError) {
    // Fields have fixed widths, the separator must be "T", and dates must exist (2025 has no 29
    // February). Hour 24 and second 60 are refused, and a fraction takes one to six digits, since
    // a seventh would not fit in microseconds.
    for (const char* text :
         {"", "2025-01-01", "2025-01-01 12:00:00", "2025-1-01T12:00:00", "2025-13-01T00:00:00",
          "2025-02-29T00:00:00", "2025-04-31T00:00:00", "2025-01-01T24:00:00",
          "2025-01-01T12:60:00", "2025-01-01T12:00:60", "2025-01-01T12:00:00+8",
          "2025-01-01T12:00:00+08:00x", "2025-01-01T12:00:00.", "2025-01-01T12:00:00.1234567",
          "2025-01-01T12:00:00 Z", "+2025-01-01T12:00:00"}) {
        std::string error;
        EXPECT_FALSE(ParseIso8601Local(text, TimeZone::Utc(), error)) << text;
        EXPECT_NE(error.find(std::string("'") + text + "'"), std::string::npos) << error;
    }
}

TEST(SettableClockTest, MovesOnlyWhenToldAndReportsItsZone) {
    std::string error;
    std::optional<SettableClock> clock =
        SettableClock::Create(UtcSeconds("2025-07-01T00:00:00Z") * kMicros, "Europe/Berlin", error);
    ASSERT_TRUE(clock) << error;
    EXPECT_EQ(clock->NowUnixMicros(), UtcSeconds("2025-07-01T00:00:00Z") * kMicros);
    clock->Advance(90 * kMicros);
    EXPECT_EQ(clock->NowUnixMicros(), UtcSeconds("2025-07-01T00:01:30Z") * kMicros);
    // The offset belongs to the instant passed in, in seconds, not to the clock's own time in
    // microseconds.
    EXPECT_EQ(clock->UtcOffsetSeconds(UtcSeconds("2025-07-01T00:00:00Z")), 7200);
    clock->Set(0);
    EXPECT_EQ(clock->NowUnixMicros(), 0);
    EXPECT_EQ(clock->UtcOffsetSeconds(0), 3600);
    // A clock built without a zone name reports UTC.
    EXPECT_EQ(SettableClock(5).UtcOffsetSeconds(0), 0);

    EXPECT_FALSE(SettableClock::Create(0, "Mars/Olympus", error));
    EXPECT_NE(error.find("Mars/Olympus"), std::string::npos);
}

TEST(SystemClockTest, FollowsTheProcessZone) {
    test::ScopedEnv tz("TZ", "Asia/Shanghai");
    // Makes the C library read TZ again; without it, local time conversion may keep using the zone
    // loaded earlier.
    tzset();
    SystemClock clock;
    EXPECT_EQ(clock.UtcOffsetSeconds(UtcSeconds("2025-07-01T00:00:00Z")), 8 * 3600);
    // The two times are read one after the other, so a few seconds of difference are allowed.
    EXPECT_NEAR(static_cast<double>(clock.NowUnixMicros()) / kMicros,
                static_cast<double>(time(nullptr)), 5.0);
}

}  // namespace
}  // namespace platform
