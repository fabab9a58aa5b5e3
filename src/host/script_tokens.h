#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct Token {
    std::string text;
    bool isQuoted = false;  // held a "..." part, so it is text even when it looks like a number
};

// Splits one script line at blanks; '#' outside quotes ends the line, and "..." keeps blanks
// and '#' inside a token (obj:"Canvas/Buy Button"). Null, with `error` set, for an unclosed
// quote.
std::optional<std::vector<Token>> SplitLine(std::string_view line, std::string& error);

}  // namespace host
