#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// The rule of a POSIX TZ string such as "CET-1CEST,M3.5.0,M10.5.0/3": a standard offset and,
// optionally, a summer offset with the local dates and times it starts and ends. Zone files
// end with one; it gives the offsets after their last listed change.
class TzRule {
public:
    // Null for text that is not such a rule (a summer time without dates included).
    static std::optional<TzRule> Parse(std::string_view text);

    // Seconds east of UTC at the instant.
    int32_t OffsetAt(int64_t unixSeconds) const;

    struct Date {
        enum class Kind { JulianNoLeap, ZeroBasedDay, MonthWeekDay } kind = Kind::ZeroBasedDay;
        int day = 0;             // 1-365, 0-365, or 0 (Sunday) to 6
        int week = 0;            // 1-5, 5 = the last
        int month = 0;           // 1-12
        int32_t seconds = 7200;  // local time of day of the change; may leave the day
    };

private:
    int64_t ChangeUtc(int year, const Date& date, int32_t offsetBefore) const;

    int32_t standard_ = 0;
    std::optional<int32_t> summer_;
    Date start_, end_;
};

}  // namespace platform
