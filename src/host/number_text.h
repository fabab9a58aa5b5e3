#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace host {

// Whole-text readers for numbers given on the command line and in scripts: no sign other
// than a leading '-', no blanks, no trailing characters; null otherwise.
std::optional<double> ReadNumber(std::string_view text);  // finite only
std::optional<int64_t> ReadInteger(std::string_view text);
std::optional<uint64_t> ReadUnsigned(std::string_view text);

}  // namespace host
