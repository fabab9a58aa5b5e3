/*
 * Reads whole files as text or as a JSON object and opens output files, reporting failure through
 * `error` with the path in it. The JSON reader builds on the text reader and passes its error on
 * unchanged.
 */
#include "host/files.h"

#include <sstream>

namespace host {

std::optional<std::string> ReadTextFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read '" + path + "'";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<nlohmann::json> ReadJsonObjectFile(const std::string& path, const char* what,
                                                 std::string& error) {
    std::optional<std::string> text = ReadTextFile(path, error);
    if (!text) return std::nullopt;
    // With exceptions turned off, malformed text comes back as a discarded value instead of a
    // throw, so the test below covers both bad syntax and a wrong type.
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

}  // namespace host
