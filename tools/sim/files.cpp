/*
 * Reads whole files into text or JSON objects and opens output streams. Failures come back through
 * the return value, with a message in `error` that quotes the path. The JSON reader goes through
 * the text reader, so its read errors come out unchanged.
 */
#include "sim/files.h"

#include <filesystem>
#include <sstream>

namespace sim {

std::optional<std::string> ReadTextFile(const std::string& path, std::string& error) {
    std::error_code ec;
    // A folder can open as a stream on Linux and fail only when read, so it is caught first; `ec`
    // keeps a missing path from throwing.
    if (std::filesystem::is_directory(path, ec)) {
        error = "cannot read '" + path + "': it is a folder";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // An empty file reads no characters, which also sets failbit on `text`.
    if (in && in.peek() != std::ifstream::traits_type::eof()) text << in.rdbuf();
    if (!in || in.bad() || !text) {
        error = "cannot read '" + path + "'";
        return std::nullopt;
    }
    return text.str();
}

std::optional<nlohmann::json> ReadJsonObjectFile(const std::string& path, const char* what,
                                                 std::string& error) {
    std::optional<std::string> text = ReadTextFile(path, error);
    if (!text) return std::nullopt;
    // The false turns parse exceptions off: broken text gives a discarded value, which shares its
    // message with valid JSON of another kind, such as [1].
    nlohmann::json value = nlohmann::json::parse(*text, nullptr, false);
    if (value.is_discarded() || !value.is_object()) {
        error = std::string(what) + " file '" + path + "' is not a JSON object";
        return std::nullopt;
    }
    return value;
}

bool OpenOutput(const std::string& path, std::ofstream& out, std::string& error) {
    out.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!out) error = "cannot write '" + path + "'";
    return static_cast<bool>(out);
}

}  // namespace sim
