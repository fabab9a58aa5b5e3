#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/ad_settings.h"
#include "host/target.h"

namespace host {

enum class Verb {
    Tap,
    Press,
    Move,
    Release,
    Drag,
    Pause,
    Resume,
    Quit,
    Restart,
    Clock,
    Ads,
    Remote,
    Type,
};

// One script line: `at SECONDS VERB ARGS`.
struct Command {
    int line = 0;   // 1-based line in the script; 0 for commands of the bot
    double at = 0;  // seconds of the run, from the first frame of the game scene
    Verb verb = Verb::Tap;
    Target from;              // tap, press, move; drag's start
    Target to;                // drag's drop
    double seconds = 0.3;     // drag's length
    int64_t clockMicros = 0;  // clock: the move of the wall clock
    std::string ads;          // ads: the advert result
    std::string key;          // remote
    nlohmann::json value;     // remote: a number, a boolean or a text
    std::string text;         // type: UTF-8 typed into the input field being edited
};

struct Script {
    std::vector<Command> commands;  // in rising time

    double EndTime() const { return commands.empty() ? 0 : commands.back().at; }
};

// Reads a whole script. Null, with `error` naming the line and what is wrong, when any line
// is malformed, out of time order, or asks for something the game cannot do at that point
// (a pointer command while the app is paused or closed, a resume without a pause).
std::optional<Script> ReadScript(std::string_view text, std::string& error);

std::string_view VerbName(Verb verb);
// The command as a script line would write it, without the time.
std::string CommandText(const Command& command);

}  // namespace host
