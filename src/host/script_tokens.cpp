/*
 * Cuts a line into tokens in one pass, with one flag for a token that has begun and one for an
 * open quote. Quotes themselves are dropped, so obj:"Buy Button" becomes the single token obj:Buy
 * Button.
 */
#include "host/script_tokens.h"

namespace host {
namespace {

bool IsBlank(char c) {
    // The carriage return counts as a blank, so lines ending in CRLF read like others.
    return c == ' ' || c == '\t' || c == '\r';
}

}  // namespace

std::optional<std::vector<Token>> SplitLine(std::string_view line, std::string& error) {
    std::vector<Token> tokens;
    Token current;
    bool isInToken = false;
    bool isInQuotes = false;
    for (char c : line) {
        if (isInQuotes) {
            if (c == '"') {
                isInQuotes = false;
            } else {
                current.text += c;
            }
            continue;
        }
        if (c == '#') break;
        if (IsBlank(c)) {
            if (isInToken) tokens.push_back(std::move(current));
            // Moving a token copies its quoted flag and leaves it set here, so the next token
            // needs a fresh one.
            current = {};
            isInToken = false;
            continue;
        }
        // Set before the quote is looked at, so that "" yields an empty token instead of none.
        isInToken = true;
        if (c == '"') {
            isInQuotes = true;
            current.isQuoted = true;
        } else {
            current.text += c;
        }
    }
    if (isInQuotes) {
        error = "a quote \" is not closed";
        return std::nullopt;
    }
    if (isInToken) tokens.push_back(std::move(current));
    return tokens;
}

}  // namespace host
