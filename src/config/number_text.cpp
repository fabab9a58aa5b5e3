/*
 * Parses whole numbers strictly, singly or as a comma-separated list whose bad or absent pieces
 * can be filled from defaults. ReadWholeNumberList splits the text and passes each piece to
 * ParseWholeNumber, so both accept the same spelling.
 */
#include "config/number_text.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace Spindrel {
namespace {

// A fixed set keeps the result independent of the locale, and avoids std::isspace, which is
// undefined for negative char values.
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
    // The whole text must be used up, so "12a", "4.5" and an empty text fail. So does overflow:
    // 3000000000 is refused as int32_t but read as int64_t.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

template <class T>
WholeNumberList<T> ReadWholeNumberList(std::string_view text, const std::vector<T>& defaults,
                                       T minimum) {
    std::vector<std::string_view> pieces;
    for (std::size_t comma = text.find(','); comma != std::string_view::npos;
         comma = text.find(',')) {
        pieces.push_back(text.substr(0, comma));
        text.remove_prefix(comma + 1);
    }
    // The rest after the last comma is always a piece, so "5," has two, the second empty.
    pieces.push_back(text);

    WholeNumberList<T> list;
    for (std::size_t i = 0; i < std::max(pieces.size(), defaults.size()); ++i) {
        std::optional<T> entry = i < pieces.size() ? ParseWholeNumber<T>(pieces[i]) : std::nullopt;
        if (entry && *entry < minimum) entry.reset();
        if (!entry) {
            list.isWhole = false;
            // Nothing can fill this place, and going on would shift later entries forward:
            // "10,x,30" without defaults gives only 10.
            if (i >= defaults.size()) break;
            entry = defaults[i];
        }
        list.entries.push_back(*entry);
    }
    return list;
}

// The template bodies are visible only here, so callers can link just the types instantiated
// below.
template std::optional<int32_t> ParseWholeNumber<int32_t>(std::string_view);
template std::optional<int64_t> ParseWholeNumber<int64_t>(std::string_view);
template WholeNumberList<int32_t> ReadWholeNumberList<int32_t>(std::string_view,
                                                               const std::vector<int32_t>&,
                                                               int32_t);
template WholeNumberList<int64_t> ReadWholeNumberList<int64_t>(std::string_view,
                                                               const std::vector<int64_t>&,
                                                               int64_t);

}  // namespace Spindrel
