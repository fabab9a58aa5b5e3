/*
 * Turns a timestamp text into unix microseconds in one pass from left to right. The steps share a
 * Scanner, whose position moves along the text and whose isOk stays false after the first
 * mismatch, so the fields are read in a row without a check after each. The form is judged once at
 * the end, then the ranges, and only then are the fields turned into seconds and shifted to UTC.
 */
#include "platform/iso8601.h"

#include <cctype>

#include "platform/civil_days.h"

namespace platform {
namespace {

struct Scanner {
    std::string_view text;
    size_t at = 0;
    bool isOk = true;

    // A character that is not a digit counts as 0 and stays unread, so the value means something
    // only while isOk holds.
    int Digits(int count) {
        int value = 0;
        for (int i = 0; i < count; ++i) {
            bool isDigit = at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
            isOk = isOk && isDigit;
            value = value * 10 + (isDigit ? text[at++] - '0' : 0);
        }
        return value;
    }
    void Expect(char c) {
        isOk = isOk && at < text.size() && text[at] == c;
        at += isOk ? 1 : 0;
    }
    bool Take(char c) {
        if (at >= text.size() || text[at] != c) return false;
        ++at;
        return true;
    }
};

struct Fields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int64_t micros = 0;
};

// The fraction's digits, scaled to microseconds.
int64_t ScanFraction(Scanner& s) {
    int64_t micros = 0;
    int digits = 0;
    while (digits < 6 && s.at < s.text.size() &&
           std::isdigit(static_cast<unsigned char>(s.text[s.at]))) {
        micros = micros * 10 + (s.text[s.at++] - '0');
        ++digits;
    }
    s.isOk = s.isOk && digits > 0;
    // ".5" reads 5, which is multiplied by ten five times to give 500000. A seventh digit stays
    // unread, and the caller's end-of-text check then refuses the text.
    for (; digits < 6; ++digits) {
        micros *= 10;
    }
    return micros;
}

// Seconds east of UTC, when the text names the offset itself.
std::optional<int32_t> ScanOffset(Scanner& s) {
    // Zero is a given offset here, unlike null, which leaves the time to the local zone.
    if (s.Take('Z')) return 0;
    int sign = s.Take('+') ? 1 : (s.Take('-') ? -1 : 0);
    if (sign == 0) return std::nullopt;
    int hours = s.Digits(2);
    s.Expect(':');
    int minutes = s.Digits(2);
    s.isOk = s.isOk && hours <= 23 && minutes <= 59;
    // "-05:30" gives -(5 * 3600 + 30 * 60) = -19800.
    return sign * (hours * 3600 + minutes * 60);
}

std::string Shown(std::string_view text) {
    constexpr size_t kMaxShown = 64;
    std::string shown(1, '\'');
    shown.append(text.substr(0, kMaxShown)).append(text.size() > kMaxShown ? "...'" : "'");
    return shown;
}

}  // namespace

std::optional<int64_t> ParseIso8601Local(std::string_view text, const TimeZone& zone,
                                         std::string& error) {
    Scanner s{text};
    Fields f;
    f.year = s.Digits(4);
    s.Expect('-');
    f.month = s.Digits(2);
    s.Expect('-');
    f.day = s.Digits(2);
    s.Expect('T');
    f.hour = s.Digits(2);
    s.Expect(':');
    f.minute = s.Digits(2);
    s.Expect(':');
    f.second = s.Digits(2);
    if (s.Take('.')) f.micros = ScanFraction(s);
    std::optional<int32_t> offset = ScanOffset(s);
    // Text left over, such as a trailing space, fails here even when the fields before it were
    // well formed.
    if (!s.isOk || s.at != text.size()) {
        error = Shown(text) +
                " is not a time like 2025-01-01T12:00:00, with Z or +08:00 after it "
                "for a time that is not local";
        return std::nullopt;
    }
    bool isValidTime = f.hour <= 23 && f.minute <= 59 && f.second <= 59;
    if (!isValidTime ||
        !IsValidDate(f.year, static_cast<unsigned>(f.month), static_cast<unsigned>(f.day))) {
        error = Shown(text) + " names a date or time of day that does not exist";
        return std::nullopt;
    }
    int64_t local =
        DaysFromCivil(f.year, static_cast<unsigned>(f.month), static_cast<unsigned>(f.day)) *
            kSecondsPerDay +
        int64_t{f.hour} * 3600 + int64_t{f.minute} * 60 + f.second;
    // A given offset wins over `zone`: 12:00:00+08:00 loses 28800 seconds and becomes 04:00:00
    // UTC.
    int64_t utc = offset ? local - *offset : zone.FromLocal(local);
    return utc * 1000000 + f.micros;
}

}  // namespace platform
