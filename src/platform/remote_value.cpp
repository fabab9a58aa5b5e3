/*
 * Converts one remote JSON value to text, int, bool or float, or gives none when it has no plain
 * reading as that type. The int, bool and float readers pass numbers and numeric texts through
 * AsNumber, so 5 and "5" follow the same rules; RemoteText works on the JSON value directly.
 */
#include "platform/remote_value.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <system_error>

#include <nlohmann/json.hpp>

namespace platform {
namespace {

constexpr double kInt64End = 9223372036854775808.0;  // 2^63, exact as a double

// The number a text holds from its first character to its last, as JSON keeps numbers:
// whole numbers exactly, others as doubles.
std::optional<nlohmann::json> NumberInText(std::string_view text) {
    const char* end = text.data() + text.size();
    int64_t whole = 0;
    // A parse counts only if it reaches the end: "1e3" stops this one at the 'e' and becomes the
    // double 1000 below, while "12px" fails both. Whole numbers too large for int64_t also fall
    // through to the double.
    const std::from_chars_result asWhole = std::from_chars(text.data(), end, whole);
    if (asWhole.ec == std::errc() && asWhole.ptr == end) return nlohmann::json(whole);
    double number = 0;
    const std::from_chars_result asNumber = std::from_chars(text.data(), end, number);
    // from_chars also accepts "inf" and "nan", which isfinite turns away.
    if (asNumber.ec != std::errc() || asNumber.ptr != end || !std::isfinite(number)) {
        return std::nullopt;
    }
    return nlohmann::json(number);
}

std::optional<nlohmann::json> AsNumber(const nlohmann::json& value) {
    if (value.is_number()) return value;
    if (value.is_string()) return NumberInText(value.get_ref<const std::string&>());
    return std::nullopt;
}

}  // namespace

std::optional<std::string> RemoteText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    // is_number_integer is true for unsigned values too, so this test comes first; read as
    // int64_t, 18446744073709551615 would come out as -1.
    if (value.is_number_unsigned()) return std::to_string(value.get<uint64_t>());
    if (value.is_number_integer()) return std::to_string(value.get<int64_t>());
    if (!value.is_number_float()) return std::nullopt;
    const double number = value.get<double>();
    // The bound keeps the cast below defined: 1e3 gives "1000", while 7.5 and 1e19 give none.
    const bool isWhole = std::trunc(number) == number && std::fabs(number) < kInt64End;
    if (!isWhole) return std::nullopt;
    return std::to_string(static_cast<int64_t>(number));
}

std::optional<int32_t> RemoteInt(const nlohmann::json& value) {
    const std::optional<nlohmann::json> number = AsNumber(value);
    if (!number) return std::nullopt;
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    if (number->is_number_unsigned()) {
        const auto whole = number->get<uint64_t>();
        if (whole > static_cast<uint64_t>(kMax)) return std::nullopt;
        return static_cast<int32_t>(whole);
    }
    if (number->is_number_integer()) {
        const auto whole = number->get<int64_t>();
        if (whole < kMin || whole > kMax) return std::nullopt;
        return static_cast<int32_t>(whole);
    }
    const double asDouble = number->get<double>();
    // 3.0 passes and 3.5 does not. The range is tested before the cast, which is undefined for a
    // double outside int32_t.
    if (std::trunc(asDouble) != asDouble || asDouble < kMin || asDouble > kMax) return std::nullopt;
    return static_cast<int32_t>(asDouble);
}

std::optional<bool> RemoteBool(const nlohmann::json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value == "true") return true;
    if (value == "false") return false;
    const std::optional<nlohmann::json> number = AsNumber(value);
    if (!number) return std::nullopt;
    // Numeric texts arrive here too, so "1" and 1.0 are true, and 2 gives none.
    const double asDouble = number->get<double>();
    if (asDouble == 0) return false;
    if (asDouble == 1) return true;
    return std::nullopt;
}

std::optional<float> RemoteFloat(const nlohmann::json& value) {
    const std::optional<nlohmann::json> number = AsNumber(value);
    if (!number) return std::nullopt;
    const double asDouble = number->get<double>();
    // 1e39 is refused, while 0.1 is accepted and rounded to the nearest float.
    if (std::fabs(asDouble) > FLT_MAX) return std::nullopt;
    return static_cast<float>(asDouble);
}

}  // namespace platform
