/*
 * Parses a POSIX TZ rule and computes the offset it gives at an instant. Parse moves one Cursor
 * through the text from left to right, each helper taking its own piece, and gives up at the first
 * piece that does not fit, so helpers need not restore the cursor on failure. OffsetAt turns the
 * rule's two yearly dates into UTC instants through ChangeUtc and DayOfDate and takes the offset
 * that follows the latest one reached.
 */
#include "platform/tz_rule.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/civil_days.h"

namespace platform {
namespace {

struct Cursor {
    std::string_view text;
    size_t at = 0;

    bool AtEnd() const { return at == text.size(); }
    // The '\0' past the end is neither digit, letter nor sign, so the scanning loops stop there
    // without a bounds check of their own.
    char Peek() const { return AtEnd() ? '\0' : text[at]; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++at;
        return true;
    }
    std::optional<int> Number(int max) {
        if (!std::isdigit(static_cast<unsigned char>(Peek()))) return std::nullopt;
        int value = 0;
        while (std::isdigit(static_cast<unsigned char>(Peek()))) {
            value = value * 10 + (text[at++] - '0');
            // Checking after each digit keeps value small, so a long run of digits is refused
            // before it can overflow.
            if (value > max) return std::nullopt;
        }
        return value;
    }
};

// "CET", or "<+08>" for names that hold digits or signs.
bool SkipName(Cursor& c) {
    size_t start = c.at;
    if (c.Take('<')) {
        while (std::isalnum(static_cast<unsigned char>(c.Peek())) || c.Peek() == '+' ||
               c.Peek() == '-') {
            ++c.at;
        }
        // The count includes the '<', so 4 means at least three characters inside the brackets, as
        // in "<+08>".
        return c.at - start >= 4 && c.Take('>');
    }
    while (std::isalpha(static_cast<unsigned char>(c.Peek()))) {
        ++c.at;
    }
    return c.at - start >= 3;
}

// [+-]hh[:mm[:ss]] in seconds; hours up to `maxHours`.
std::optional<int32_t> ParseDuration(Cursor& c, int maxHours) {
    int sign = 1;
    if (c.Take('-')) {
        sign = -1;
    } else {
        c.Take('+');
    }
    std::optional<int> hours = c.Number(maxHours);
    if (!hours) return std::nullopt;
    int32_t seconds = *hours * 3600;
    // Minutes, then seconds, each only if a colon follows; the sign covers the whole, so "-3:30"
    // gives -(10800 + 1800) = -12600.
    for (int unit : {60, 1}) {
        if (!c.Take(':')) break;
        std::optional<int> part = c.Number(59);
        if (!part) return std::nullopt;
        seconds += *part * unit;
    }
    return sign * seconds;
}

std::optional<TzRule::Date> ParseDate(Cursor& c) {
    using Kind = TzRule::Date::Kind;
    TzRule::Date date;
    std::optional<int> day, week, month;
    if (c.Take('J')) {
        date.kind = Kind::JulianNoLeap;
        day = c.Number(365);
        if (day && *day == 0) day.reset();
    } else if (c.Take('M')) {
        date.kind = Kind::MonthWeekDay;
        month = c.Number(12);
        // Each part is read only if the one before it was valid, so the single test of day below
        // catches a failure in any of the three.
        week = month && *month >= 1 && c.Take('.') ? c.Number(5) : std::nullopt;
        day = week && *week >= 1 && c.Take('.') ? c.Number(6) : std::nullopt;
        date.month = month.value_or(0);
        date.week = week.value_or(0);
    } else {
        day = c.Number(365);
    }
    if (!day) return std::nullopt;
    date.day = *day;
    if (c.Take('/')) {
        std::optional<int32_t> time = ParseDuration(c, 167);
        if (!time) return std::nullopt;
        date.seconds = *time;
    }
    return date;
}

int64_t DayOfDate(int year, const TzRule::Date& date) {
    using Kind = TzRule::Date::Kind;
    int64_t jan1 = DaysFromCivil(year, 1, 1);
    // Both values are day numbers, so the difference is 28 when February ends on the 29th.
    bool isLeap = LastDayOfMonth(year, 2) - DaysFromCivil(year, 2, 1) == 28;
    switch (date.kind) {
        case Kind::JulianNoLeap:
            // Day 60 is 1 March in every year: the extra day steps over 29 February in leap years,
            // which this form cannot name.
            return jan1 + date.day - 1 + (isLeap && date.day >= 60 ? 1 : 0);
        case Kind::ZeroBasedDay:
            return jan1 + date.day;
        case Kind::MonthWeekDay:
            break;
    }
    auto month = static_cast<unsigned>(date.month);
    int64_t first = DaysFromCivil(year, month, 1);
    // First the wanted weekday on or after the 1st, then whole weeks. For M10.5.0 in 2024, 1
    // October is a Tuesday (2), so (0 - 2 + 7) % 7 = 5 leads to the 6th, and four weeks more to 3
    // November; the loop below steps back to 27 October.
    int64_t day = first + (date.day - WeekDay(first) + 7) % 7 + int64_t{7} * (date.week - 1);
    while (day > LastDayOfMonth(year, month)) {
        day -= 7;
    }
    return day;
}

}  // namespace

std::optional<TzRule> TzRule::Parse(std::string_view text) {
    Cursor c{text};
    TzRule rule;
    std::optional<int32_t> standard;
    if (!SkipName(c) || !(standard = ParseDuration(c, 24))) return std::nullopt;
    // "CET-1" therefore becomes +3600.
    rule.standard_ = -*standard;  // POSIX counts hours west of UTC
    if (c.AtEnd()) return rule;
    if (!SkipName(c)) return std::nullopt;
    rule.summer_ = rule.standard_ + 3600;
    if (c.Peek() != ',') {
        std::optional<int32_t> summer = ParseDuration(c, 24);
        if (!summer) return std::nullopt;
        rule.summer_ = -*summer;
    }
    std::optional<Date> start, end;
    if (c.Take(',')) start = ParseDate(c);
    if (start && c.Take(',')) end = ParseDate(c);
    // A failed start leaves end empty too, so this test covers both dates; text left over after
    // them is refused as well.
    if (!end || !c.AtEnd()) return std::nullopt;
    rule.start_ = *start;
    rule.end_ = *end;
    return rule;
}

int64_t TzRule::ChangeUtc(int year, const Date& date, int32_t offsetBefore) const {
    // The rule's times are read on the clock in force until the change: 03:00 at UTC+2 is 10800 -
    // 7200, or 01:00 UTC.
    return DayOfDate(year, date) * kSecondsPerDay + date.seconds - offsetBefore;
}

// The last change at or before the instant decides; looking at the years around it covers
// changes that a rule's times push past New Year, and zones whose summer spans it.
int32_t TzRule::OffsetAt(int64_t unixSeconds) const {
    if (!summer_) return standard_;
    // Instants past the years the calendar types can hold take the offset at their edge.
    constexpr int64_t kLimit = 1'000'000'000'000;
    unixSeconds = std::clamp(unixSeconds, -kLimit, kLimit);
    int year = CivilYear(FloorDiv(unixSeconds + standard_, kSecondsPerDay));
    int64_t latest = INT64_MIN;
    int32_t offset = standard_;
    for (int y = year - 1; y <= year + 1; ++y) {
        int64_t start = ChangeUtc(y, start_, standard_);
        int64_t end = ChangeUtc(y, end_, *summer_);
        for (auto [change, after] : {std::pair{start, *summer_}, std::pair{end, standard_}}) {
            // On a tie the change visited later wins. With "XXX3EDT4,0/0,J365/23" summer ends at
            // 03:00 UTC on 1 January, just when the next one starts, and the start is visited
            // later, so summer time lasts all year.
            if (change > unixSeconds || change < latest) continue;
            latest = change;
            offset = after;
        }
    }
    return offset;
}

}  // namespace platform
