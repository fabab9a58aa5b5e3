#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/ad_settings.h"

namespace sim {

// The command line of spindrel-sim. Paths are empty when not given.
struct Options {
    std::string variant;  // "", "conveyor" or "piggy"
    std::string remoteFile;
    std::string saveFile;
    std::string prefsFile;
    std::string importFile;  // a save export that replaces the save before the start
    std::string exportFile;  // the save at the end, as an export
    std::string language;    // a locale code saved as the player's language; empty: none
    std::string scriptFile;
    std::string eventsFile;
    std::string reportFile;
    std::string csvFile;
    std::string plotFile;
    uint64_t seed = 1;
    int fps = 60;
    std::optional<double> seconds;  // none: one second after the last line, 600 s for the bot
    AdSettings ads;
    std::string clock = "2025-01-01T12:00:00";
    std::string tz = "UTC";
    bool isReviewFailing = false;  // the store refuses every review request
    bool isBot = false;
    bool isFast = false;  // the coin line stands still
    bool isQuiet = false;
    bool isDemo = false;
    bool isHelp = false;
    bool isVersion = false;
};

// Reads the arguments after the program name. Null, with `error` set, for an unknown option,
// a missing or bad value, an option given twice or a stray argument.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

// The text of --help.
std::string UsageText();

}  // namespace sim
