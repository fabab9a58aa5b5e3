#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct Options {
    std::string screenshotFile;  // set: render offscreen and write this PNG instead of a window
    double afterSeconds = 0;     // of game frames before the screenshot
    std::string scriptFile;      // a simulator script played before the screenshot
    std::string variant;         // "conveyor", "piggy" or empty for the remote values' choice
    std::string saveFile;        // a save to play instead of the player's own
    std::string prefsFile;       // saved values (JSON) written into the save before a screenshot
    std::string remoteFile;      // remote values (JSON) instead of the player's own file
    std::string language;        // a locale code saved as the player's choice before start
    bool isHelp = false;
};

// Null, with `error` set, for an unknown option, a missing or bad value, or a combination the
// program cannot run.
std::optional<Options> ParseOptions(const std::vector<std::string_view>& args, std::string& error);

std::string_view Usage();

}  // namespace app
