/*
 * Turns the command-line arguments into an Options value by way of a table whose rows pair a name
 * with a setter. The parser finds the row, refuses a repeat, takes the next argument if the row
 * wants a value, and calls the setter to check and store it. The first problem ends parsing with a
 * message in `error`, so the caller never gets half-filled options. The rule that involves two
 * options waits until after the loop, since arguments may come in either order.
 */
#include "sim/options.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "sim/number_text.h"

namespace sim {
namespace {

// SetFps spells this bound out in its message, so change the two together.
constexpr int kMaxFps = 1000;
// 30 days of 86400 s, or 2592000 s; the message in SetSeconds names the 30 days.
constexpr double kMaxSeconds = 30.0 * 86400;

// Stores one option's value; false, with `error` set, when the value is bad.
using Setter = bool (*)(Options& options, const std::string& value, std::string& error);

// `set` is called for flags too, with an empty value.
struct OptionInfo {
    std::string_view name;
    bool takesValue;
    Setter set;
};

// ParseOptions refuses empty values before a setter runs, so an empty variant can only mean that
// the option was not given.
bool SetVariant(Options& o, const std::string& v, std::string& error) {
    if (v != "conveyor" && v != "piggy") {
        error = "--variant '" + v + "' is neither conveyor nor piggy";
        return false;
    }
    o.variant = v;
    return true;
}

bool SetSeed(Options& o, const std::string& v, std::string& error) {
    std::optional<uint64_t> seed = ReadUnsigned(v);
    if (!seed) {
        error = "--seed '" + v + "' is not a whole number from 0 up";
        return false;
    }
    o.seed = *seed;
    return true;
}

// The range is checked before the cast to int, so 4294967297 is refused and cannot wrap round to
// 1.
bool SetFps(Options& o, const std::string& v, std::string& error) {
    std::optional<int64_t> fps = ReadInteger(v);
    if (!fps || *fps < 1 || *fps > kMaxFps) {
        error = "--fps '" + v + "' is not a whole number from 1 to 1000";
        return false;
    }
    o.fps = static_cast<int>(*fps);
    return true;
}

bool SetSeconds(Options& o, const std::string& v, std::string& error) {
    std::optional<double> seconds = ReadNumber(v);
    if (!seconds || *seconds <= 0 || *seconds > kMaxSeconds) {
        error = "--seconds '" + v + "' is not a number of seconds above 0 and up to 30 days";
        return false;
    }
    o.seconds = *seconds;
    return true;
}

// IsAdResult decides what is accepted, while the message lists the words by hand; a new result
// needs both.
bool SetAds(Options& o, const std::string& v, std::string& error) {
    if (!IsAdResult(v)) {
        error = "--ads '" + v + "' is none of finished, skipped, failed, unavailable";
        return false;
    }
    o.ads.result = v;
    return true;
}

// Zero is allowed, unlike in SetSeconds, and 3600 itself passes.
bool SetAdLoad(Options& o, const std::string& v, std::string& error) {
    std::optional<double> seconds = ReadNumber(v);
    if (!seconds || *seconds < 0 || *seconds > 3600) {
        error = "--ad-load '" + v + "' is not a number of seconds from 0 up to 3600";
        return false;
    }
    o.ads.loadSeconds = *seconds;
    return true;
}

bool SetReview(Options& o, const std::string& v, std::string& error) {
    if (v != "granted" && v != "failed") {
        error = "--review '" + v + "' is neither granted nor failed";
        return false;
    }
    o.isReviewFailing = v == "failed";
    return true;
}

// The field is a template argument, so each path option gets a plain function that fits Setter; a
// lambda capturing the field would not convert to that pointer. Nothing is checked here, so a bad
// path shows up only when it is used.
template <std::string Options::*field>
bool SetText(Options& o, const std::string& v, std::string&) {
    o.*field = v;
    return true;
}

// Letters only, so that the code can name a file of assets/locales and nothing else.
bool SetLanguage(Options& o, const std::string& v, std::string& error) {
    // Comparing ranges keeps the test independent of the C locale, unlike isalpha. A code with a
    // hyphen, such as pt-BR, is refused.
    bool isLetters = !v.empty() && std::all_of(v.begin(), v.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
    if (!isLetters) {
        error = "--locale '" + v + "' is not a language code such as zh or en";
        return false;
    }
    o.language = v;
    return true;
}

// Ignores the value, so its rows must have takesValue false; otherwise the next argument would be
// swallowed unseen.
template <bool Options::*flag>
bool SetTrue(Options& o, const std::string&, std::string&) {
    o.*flag = true;
    return true;
}

// Names match in full, dashes included, so --seed=5 is an unknown option and the value has to be
// an argument of its own.
const OptionInfo kOptions[] = {
    {"--variant", true, SetVariant},
    {"--remote", true, SetText<&Options::remoteFile>},
    {"--save", true, SetText<&Options::saveFile>},
    {"--seed", true, SetSeed},
    {"--prefs", true, SetText<&Options::prefsFile>},
    {"--import", true, SetText<&Options::importFile>},
    {"--export", true, SetText<&Options::exportFile>},
    {"--locale", true, SetLanguage},
    {"--fps", true, SetFps},
    {"--seconds", true, SetSeconds},
    {"--script", true, SetText<&Options::scriptFile>},
    {"--bot", false, SetTrue<&Options::isBot>},
    {"--fast", false, SetTrue<&Options::isFast>},
    {"--ads", true, SetAds},
    {"--ad-load", true, SetAdLoad},
    {"--review", true, SetReview},
    {"--clock", true, SetText<&Options::clock>},
    {"--tz", true, SetText<&Options::tz>},
    {"--events", true, SetText<&Options::eventsFile>},
    {"--report", true, SetText<&Options::reportFile>},
    {"--csv", true, SetText<&Options::csvFile>},
    {"--plot", true, SetText<&Options::plotFile>},
    {"--quiet", false, SetTrue<&Options::isQuiet>},
    {"--demo", false, SetTrue<&Options::isDemo>},
    {"--help", false, SetTrue<&Options::isHelp>},
    {"--version", false, SetTrue<&Options::isVersion>},
};

// The pointer leads into the constant table and stays valid for the whole program; null means no
// such option.
const OptionInfo* FindOption(std::string_view name) {
    for (const OptionInfo& info : kOptions) {
        if (info.name == name) return &info;
    }
    return nullptr;
}

}  // namespace

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options options;
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const OptionInfo* info = FindOption(args[i]);
        if (!info) {
            error = args[i].starts_with("-") ? "unknown option '" + args[i] + "'"
                                             : "unexpected argument '" + args[i] + "'";
            return std::nullopt;
        }
        // The set holds views of the table's names, which outlive it. Flags count as well, so a
        // second --quiet is an error.
        if (!seen.insert(info->name).second) {
            error = std::string(info->name) + " is given twice";
            return std::nullopt;
        }
        std::string value;
        if (info->takesValue) {
            // An empty value is refused because an empty path means "not given" in Options. A
            // leading dash is not looked at: --script --bot takes "--bot" as the file name.
            if (i + 1 == args.size() || args[i + 1].empty()) {
                error = std::string(info->name) + " needs a value";
                return std::nullopt;
            }
            // Steps over the value, so the loop does not read it as an option next.
            value = args[++i];
        }
        if (!info->set(options, value, error)) return std::nullopt;
    }
    if (options.isDemo && !options.scriptFile.empty()) {
        error = "--demo plays its own script; leave out --script";
        return std::nullopt;
    }
    return options;
}

}  // namespace sim
