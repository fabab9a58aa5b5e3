#pragma once

#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace host {

// The whole file as text; null, with `error` naming the file, when it cannot be read.
std::optional<std::string> ReadTextFile(const std::string& path, std::string& error);

// A file that must hold one JSON object (remote values, saved values); `what` names it in
// the error.
std::optional<nlohmann::json> ReadJsonObjectFile(const std::string& path, const char* what,
                                                 std::string& error);

// Opens an output file, emptied, before the run starts, so a bad path fails at once and not
// after a long run. False, with `error` set, when it cannot be written.
bool OpenOutput(const std::string& path, std::ofstream& out, std::string& error);

}  // namespace host
