/*
 * Converts between calendar dates and day counts with the std::chrono calendar types, and adds a
 * division that rounds down.
 */
#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

// Day arithmetic of the proleptic Gregorian calendar, in days since 1970-01-01.

inline int64_t DaysFromCivil(int year, unsigned month, unsigned day) {
    using namespace std::chrono;
    // The month has to be valid, but a day past its end runs on into the next: 30 February 2023
    // counts as 2 March.
    return sys_days(std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day))
        .time_since_epoch()
        .count();
}

inline int64_t LastDayOfMonth(int year, unsigned month) {
    using namespace std::chrono;
    // `last` knows leap years: February 2024 gives the 29th.
    return sys_days(std::chrono::year(year) / std::chrono::month(month) / last)
        .time_since_epoch()
        .count();
}

inline int CivilYear(int64_t days) {
    using namespace std::chrono;
    return static_cast<int>(year_month_day(sys_days(std::chrono::days(days))).year());
}

// 0 = Sunday.
inline int WeekDay(int64_t days) {
    using namespace std::chrono;
    return static_cast<int>(weekday(sys_days(std::chrono::days(days))).c_encoding());
}

inline bool IsValidDate(int year, unsigned month, unsigned day) {
    using namespace std::chrono;
    return (std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day)).ok();
}

// C++ division cuts toward zero, so 1 is taken off when there is a remainder and the signs differ:
// -1 / 86400 is 0, remainder -1, which gives -1. `b` must not be 0.
inline int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

constexpr int64_t kSecondsPerDay = 86400;

}  // namespace platform
