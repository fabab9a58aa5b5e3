/*
 * Turns the command line into an `Options` value, driven by a table that pairs each option name
 * with the function that checks and stores its value. `ParseOptions` walks the arguments in name
 * and value pairs and stops at the first error. Rules that involve several options wait until the
 * walk is over, so the order in which options are given does not matter to them.
 */
#include "app/options.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/locale.h"

namespace app {
namespace {

constexpr double kMaxSeconds = 24 * 3600;

using Setter = bool (*)(std::string_view value, Options& options, std::string& error);

// The whole text must be a number: "5s" parses as 5 but leaves `rest` before `end` and is refused.
// `from_chars` also accepts "inf" and "nan", which the finite check turns away. `out` may already
// be overwritten when this fails, which does no harm because the caller then discards the options.
bool SetAfter(std::string_view value, Options& options, std::string& error) {
    const char* end = value.data() + value.size();
    double& out = options.afterSeconds;
    auto [rest, failure] = std::from_chars(value.data(), end, out);
    if (failure == std::errc{} && rest == end && std::isfinite(out) && out >= 0 &&
        out <= kMaxSeconds) {
        return true;
    }
    error = "--after wants seconds from 0 to 86400, not '" + std::string(value) + "'";
    return false;
}

bool SetVariant(std::string_view value, Options& options, std::string& error) {
    if (value == "conveyor" || value == "piggy") {
        options.variant = value;
        return true;
    }
    error = "--variant is conveyor or piggy, not '" + std::string(value) + "'";
    return false;
}

// Checked against the locales at hand, so an unknown code fails here and not after the game has
// started.
bool SetLanguage(std::string_view value, Options& options, std::string& error) {
    if (HasLocale(value)) {
        options.language = value;
        return true;
    }
    error = "--locale '" + std::string(value) + "' has no file in assets/locales";
    return false;
}

// Makes one plain function per text field, since the table holds bare function pointers that
// cannot carry a field with them.
template <std::string Options::*field>
bool SetText(std::string_view value, Options& options, std::string&) {
    options.*field = value;
    return true;
}

// One row of the table. `isScreenshotOnly` marks options that are refused without --screenshot.
struct OptionRule {
    std::string_view name;
    Setter set;
    bool isScreenshotOnly;
};

constexpr OptionRule kOptions[] = {
    {"--screenshot", SetText<&Options::screenshotFile>, false},
    {"--after", SetAfter, true},
    {"--script", SetText<&Options::scriptFile>, true},
    {"--prefs", SetText<&Options::prefsFile>, true},
    {"--variant", SetVariant, false},
    {"--save", SetText<&Options::saveFile>, false},
    {"--remote", SetText<&Options::remoteFile>, false},
    {"--locale", SetLanguage, false},
};

// The result points into the constant table and stays valid for the whole run; null means the name
// is unknown.
const OptionRule* FindOption(std::string_view name) {
    auto found = std::find_if(std::begin(kOptions), std::end(kOptions),
                              [name](const OptionRule& option) { return option.name == name; });
    return found == std::end(kOptions) ? nullptr : found;
}

// Reads the value of the option at args[i], moving i onto it.
bool TakeValue(const std::vector<std::string_view>& args, std::size_t& i, std::string_view& out,
               std::string& error) {
    // A following option counts as a missing value, so "--save --after 3" complains about --save.
    // A single dash passes: "--after -1" reaches `SetAfter`, which refuses it by range.
    if (i + 1 >= args.size() || args[i + 1].starts_with("--")) {
        error = std::string(args[i]) + " needs a value";
        return false;
    }
    out = args[++i];
    return true;
}

// Success is read from `error` still being empty, so it must come in empty.
bool Check(const Options& options, bool hasAfter, std::string_view screenshotOnly,
           std::string& error) {
    if (!options.screenshotFile.empty() && !hasAfter) {
        error = "--screenshot needs --after SECONDS";
    } else if (options.screenshotFile.empty() && !screenshotOnly.empty()) {
        error = std::string(screenshotOnly) + " only goes with --screenshot";
    }
    return error.empty();
}

}  // namespace

std::optional<Options> ParseOptions(const std::vector<std::string_view>& args, std::string& error) {
    Options options;
    bool hasAfter = false;
    std::string_view screenshotOnly;  // the first option given that needs --screenshot
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view name = args[i];
        // Help ends the parse at once, skipping later arguments and the combination check. An
        // error in an earlier argument is still reported first.
        if (name == "--help" || name == "-h") {
            options.isHelp = true;
            return options;
        }
        const OptionRule* option = FindOption(name);
        if (!option) {
            error = "unknown option '" + std::string(name) + "'";
            return std::nullopt;
        }
        std::string_view value;
        // `TakeValue` has to run first, as it fills `value` and moves `i` past it. A repeated
        // option simply overwrites the earlier value.
        if (!TakeValue(args, i, value, error) || !option->set(value, options, error)) {
            return std::nullopt;
        }
        hasAfter = hasAfter || name == "--after";
        // Keeps the first such option, so the error can name it.
        if (option->isScreenshotOnly && screenshotOnly.empty()) screenshotOnly = name;
    }
    if (!Check(options, hasAfter, screenshotOnly, error)) return std::nullopt;
    return options;
}

// Must stay a string literal or otherwise end in a NUL: `main` prints it through `data()`, which
// carries no length.
std::string_view Usage() {
    return "usage: spindrel [--variant conveyor|piggy] [--save FILE] [--remote FILE]\n"
           "                [--locale zh|en]\n"
           "       spindrel --screenshot FILE.png --after SECONDS [--script FILE]\n"
           "                [--save FILE] [--prefs FILE] [--remote FILE]\n"
           "                [--variant conveyor|piggy] [--locale zh|en]\n"
           "Plays the game in a window: Esc closes the open panel (or asks to quit), F11\n"
           "switches full screen, the mouse wheel scrolls lists. --save plays the given save\n"
           "file instead of the player's own, --remote reads remote values from a JSON file,\n"
           "--locale saves the language the texts are shown in (zh, the default, or en).\n"
           "With --screenshot it renders offscreen instead (no display needed): a new game,\n"
           "run for SECONDS of frames, written as a PNG picture. With --script it plays a\n"
           "spindrel-sim script first, SECONDS counting from the first frame of the game scene\n"
           "as the script's times do; --prefs writes saved values (a JSON object) first, as\n"
           "spindrel-sim does.\n";
}

}  // namespace app
