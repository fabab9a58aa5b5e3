/*
 * Reads a number only when it fills the whole text; one template serves all three types, and the
 * double reader adds a finiteness check.
 */
#include "host/number_text.h"

#include <charconv>
#include <cmath>

namespace host {
namespace {

template <class T>
std::optional<T> ReadWhole(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // ptr stops at the first character not taken, so "12x" leaves it short of end and gives null.
    // A value out of the type's range is reported through ec.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> ReadNumber(std::string_view text) {
    // from_chars also takes "inf" and "nan", which no duration or position can be.
    std::optional<double> value = ReadWhole<double>(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<int64_t> ReadInteger(std::string_view text) {
    return ReadWhole<int64_t>(text);
}

std::optional<uint64_t> ReadUnsigned(std::string_view text) {
    return ReadWhole<uint64_t>(text);
}

}  // namespace host
