/*
 * Turns a script's text into commands in time order, and a command back into text for messages.
 * Each line is split into tokens, read by ReadCommand, compared with the time of the command
 * before it and checked by Advance against the state the app would be in. Only a line that passes
 * all of this is stored, and the first fault ends the reading with its line number.
 */
#include "host/script.h"

#include <cstdio>

#include "host/duration.h"
#include "host/number_text.h"
#include "host/script_order.h"
#include "host/script_tokens.h"
#include "host/script_verbs.h"

namespace host {
namespace {

constexpr double kMaxTime = 30.0 * 86400;  // a month of play is more than any run needs

std::string Seconds(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string VerbList() {
    std::string list;
    for (const VerbInfo& info : Verbs()) {
        if (!list.empty()) list += ", ";
        list += info.name;
    }
    return list;
}

// For tap this gives "1 argument TARGET", for drag "2 to 3 arguments FROM TO [SECONDS]".
std::string CountText(const VerbInfo& info) {
    if (info.minArgs == info.maxArgs) {
        return info.minArgs == 0
                   ? "no arguments"
                   : std::to_string(info.minArgs) + " argument" + (info.minArgs == 1 ? "" : "s") +
                         " " + std::string(info.usage);
    }
    return std::to_string(info.minArgs) + " to " + std::to_string(info.maxArgs) + " arguments " +
           std::string(info.usage);
}

// Reads one line that has tokens; false with `error` (without the line number) on a fault.
bool ReadCommand(const std::vector<Token>& tokens, Command& command, std::string& error) {
    // The first token exists because ReadScript skips lines without tokens.
    if (tokens[0].text != "at") {
        error = "starts with '" + tokens[0].text + "'; a line reads: at SECONDS VERB ARGS";
        return false;
    }
    if (tokens.size() < 3) {
        error = "needs a time and a verb: at SECONDS VERB ARGS";
        return false;
    }
    std::optional<double> at = ReadNumber(tokens[1].text);
    // Both ends are allowed: 0 and 30 * 86400 = 2592000 seconds.
    if (!at || *at < 0 || *at > kMaxTime) {
        error = "time '" + tokens[1].text + "' is not a number of seconds from 0 up to 30 days";
        return false;
    }
    command.at = *at;
    const VerbInfo* info = FindVerb(tokens[2].text);
    if (!info) {
        error = "unknown verb '" + tokens[2].text + "' (verbs: " + VerbList() + ")";
        return false;
    }
    command.verb = info->verb;
    std::vector<Token> args(tokens.begin() + 3, tokens.end());
    // Must come before the reader is called, since the readers index their arguments without
    // checking that they are there.
    if (args.size() < info->minArgs || args.size() > info->maxArgs) {
        error = "'" + std::string(info->name) + "' takes " + CountText(*info) + ", not " +
                std::to_string(args.size());
        return false;
    }
    return info->read(args, command, error);
}

}  // namespace

std::optional<Script> ReadScript(std::string_view text, std::string& error) {
    Script script;
    AppState state = AppState::Running;
    int lineNumber = 0;
    // The second test sends an empty text through once, as a blank first line, so it yields a
    // script without commands. A newline at the very end adds no further line.
    while (!text.empty() || lineNumber == 0) {
        ++lineNumber;
        auto end = text.find('\n');
        // On a last line without a newline, end is npos and substr takes all that is left.
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        std::string why;
        std::optional<std::vector<Token>> tokens = SplitLine(line, why);
        Command command;
        command.line = lineNumber;
        bool isGood = tokens.has_value();
        // Blank lines and pure comments add no command but have been counted, so later messages
        // name the right line.
        if (isGood && tokens->empty()) continue;
        isGood = isGood && ReadCommand(*tokens, command, why);
        // Equal times pass, and such commands keep the order of their lines.
        if (isGood && !script.commands.empty() && command.at < script.commands.back().at) {
            why = "time " + Seconds(command.at) + " comes before " +
                  Seconds(script.commands.back().at) + " of line " +
                  std::to_string(script.commands.back().line) + " (times must not fall)";
            isGood = false;
        }
        // Each step runs only if the ones before it passed, so `why` keeps the first fault and a
        // faulty line does not move the state on.
        isGood = isGood && Advance(state, command, why);
        if (!isGood) {
            error = "line " + std::to_string(lineNumber) + ": " + why;
            return std::nullopt;
        }
        script.commands.push_back(std::move(command));
    }
    return script;
}

std::string_view VerbName(Verb verb) {
    return InfoOf(verb).name;
}

std::string CommandText(const Command& command) {
    std::string text(VerbName(command.verb));
    switch (command.verb) {
        case Verb::Tap:
        case Verb::Press:
        case Verb::Move:
            return text + " " + TargetText(command.from);
        case Verb::Drag:
            return text + " " + TargetText(command.from) + " " + TargetText(command.to) + " " +
                   Seconds(command.seconds);
        case Verb::Clock:
            return text + " " + DurationText(command.clockMicros);
        case Verb::Ads:
            return text + " " + command.ads;
        case Verb::Remote:
            // The dump puts a text in quotes and leaves a number bare, so the text "5" and the
            // number 5 stay distinct.
            return text + " " + command.key + " " + command.value.dump();
        case Verb::Type:
            return text + " \"" + command.text + "\"";
        // The remaining verbs take no arguments, so the name is the whole command.
        default:
            return text;
    }
}

}  // namespace host
