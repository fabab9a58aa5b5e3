/*
 * Converts between signed duration text and microseconds, with one unit table for both directions.
 * Parsing takes pairs of amount and letter from the left, sums them in seconds and rounds once at
 * the end; writing divides the magnitude by each unit in turn. Both depend on the table running
 * from largest to smallest: the parser compares indexes to enforce the order, and the writer
 * passes each remainder down to the next unit.
 */
#include "host/duration.h"

#include <cmath>
#include <cstddef>
#include <cstdio>

#include "host/number_text.h"

namespace host {
namespace {

struct Unit {
    char letter;
    double seconds;
};

constexpr Unit kUnits[] = {{'d', 86400}, {'h', 3600}, {'m', 60}, {'s', 1}};
constexpr double kMaxSeconds = 100.0 * 365 * 86400;  // beyond any test of offline time

std::optional<std::size_t> UnitIndex(char letter) {
    for (std::size_t i = 0; i < std::size(kUnits); ++i) {
        if (kUnits[i].letter == letter) return i;
    }
    return std::nullopt;
}

bool IsNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '.';
}

}  // namespace

std::optional<int64_t> ParseDuration(std::string_view text, std::string& error) {
    auto fail = [&](std::string why) {
        error =
            "duration '" + std::string(text) + "' " + why + " (write it like +2h10m, +45s or -1h)";
        return std::nullopt;
    };
    if (text.empty() || (text[0] != '+' && text[0] != '-')) return fail("needs a + or - sign");
    double sign = text[0] == '-' ? -1 : 1;
    std::string_view rest = text.substr(1);
    if (rest.empty()) return fail("has no amount");
    double total = 0;
    std::size_t nextUnit = 0;  // units must come from largest to smallest
    while (!rest.empty()) {
        std::size_t digits = 0;
        while (digits < rest.size() && IsNumberChar(rest[digits]))
            ++digits;
        if (digits == 0)
            return fail("has '" + std::string(1, rest[0]) + "' where a number belongs");
        std::optional<double> amount = ReadNumber(rest.substr(0, digits));
        if (!amount) return fail("has a malformed number");
        if (digits == rest.size()) return fail("has a number without a unit (d, h, m or s)");
        std::optional<std::size_t> unit = UnitIndex(rest[digits]);
        if (!unit) return fail("has unknown unit '" + std::string(1, rest[digits]) + "'");
        // nextUnit is one past the last unit used. After 'h' (index 1) it is 2, so a second 'h' or
        // a 'd' fails while 'm' (index 2) passes.
        if (*unit < nextUnit) return fail("repeats a unit or puts a larger one after a smaller");
        nextUnit = *unit + 1;
        total += *amount * kUnits[*unit].seconds;
        rest.remove_prefix(digits + 1);
    }
    if (total > kMaxSeconds) return fail("is longer than 100 years");
    // "+1.5s" gives 1500000. The limit above keeps the product far inside the int64 range.
    return static_cast<int64_t>(std::llround(sign * total * 1e6));
}

std::string DurationText(int64_t micros) {
    std::string text = micros < 0 ? "-" : "+";
    // Negating after the cast to unsigned also works for the smallest int64, which has no positive
    // counterpart.
    uint64_t rest = micros < 0 ? 0 - static_cast<uint64_t>(micros) : micros;
    for (const Unit& unit : kUnits) {
        auto size = static_cast<uint64_t>(unit.seconds * 1e6);
        uint64_t whole = rest / size;
        rest %= size;
        bool isSeconds = unit.letter == 's';  // also carries the fraction, or a lone 0
        // A size of 1 means only the sign is written so far: 0 gives "+0s", while 3600000000 gives
        // "+1h" with no "0s" behind it.
        bool isNeeded = whole > 0 || (isSeconds && (rest > 0 || text.size() == 1));
        if (!isNeeded) continue;
        text += std::to_string(whole);
        if (isSeconds && rest > 0) {
            char fraction[32];
            std::snprintf(fraction, sizeof fraction, ".%06llu",
                          static_cast<unsigned long long>(rest));
            std::string digits(fraction);
            // Trailing zeros go: a rest of 500000 prints as ".500000" and is cut to ".5". The rest
            // is above 0 here, so a non-zero digit is found.
            text += digits.substr(0, digits.find_last_not_of('0') + 1);
        }
        text += unit.letter;
    }
    return text;
}

}  // namespace host
