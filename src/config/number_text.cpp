#include "config/number_text.h"

#include <charconv>
#include <system_error>

namespace Spindrel {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

template <class T>
std::optional<T> ParseWholeNumber(std::string_view text) {
    text = TrimSpaces(text);
    // from_chars takes a minus but not a plus; "+-1" must still fail.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

template <class T>
std::optional<std::vector<T>> ParseWholeNumberList(std::string_view text) {
    std::vector<T> values;
    for (;;) {
        const std::size_t comma = text.find(',');
        const std::optional<T> value = ParseWholeNumber<T>(text.substr(0, comma));
        if (!value) return std::nullopt;
        values.push_back(*value);
        if (comma == std::string_view::npos) return values;
        text.remove_prefix(comma + 1);
    }
}

template std::optional<int32_t> ParseWholeNumber<int32_t>(std::string_view);
template std::optional<int64_t> ParseWholeNumber<int64_t>(std::string_view);
template std::optional<std::vector<int32_t>> ParseWholeNumberList<int32_t>(std::string_view);
template std::optional<std::vector<int64_t>> ParseWholeNumberList<int64_t>(std::string_view);

}  // namespace Spindrel
