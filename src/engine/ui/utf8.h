#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Bytes of the well-formed UTF-8 sequence at the start of `text`; 0 when there is none.
std::size_t Utf8SequenceLength(std::string_view text);
// Code points of well-formed text.
std::size_t Utf8Length(std::string_view text);
// Keeps the first `count` code points.
void Utf8Truncate(std::string& text, std::size_t count);
// Removes the last code point, if any.
void Utf8PopBack(std::string& text);

}  // namespace engine
