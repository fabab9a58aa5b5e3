#include "app/options.h"

#include <charconv>
#include <cmath>

namespace app {
namespace {

constexpr double kMaxSeconds = 24 * 3600;

bool ReadSeconds(std::string_view text, double& out) {
    const char* end = text.data() + text.size();
    auto [rest, error] = std::from_chars(text.data(), end, out);
    return error == std::errc{} && rest == end && std::isfinite(out) && out >= 0 &&
           out <= kMaxSeconds;
}

// Reads the value of the option at args[i], moving i onto it.
bool TakeValue(const std::vector<std::string_view>& args, std::size_t& i, std::string_view& out,
               std::string& error) {
    if (i + 1 >= args.size() || args[i + 1].starts_with("--")) {
        error = std::string(args[i]) + " needs a value";
        return false;
    }
    out = args[++i];
    return true;
}

bool Apply(std::string_view option, std::string_view value, Options& options, std::string& error) {
    if (option == "--screenshot") {
        options.screenshotFile = value;
    } else if (option == "--after") {
        if (!ReadSeconds(value, options.afterSeconds)) {
            error = "--after wants seconds from 0 to 86400, not '" + std::string(value) + "'";
            return false;
        }
    } else if (option == "--script") {
        options.scriptFile = value;
    } else if (value == "conveyor" || value == "piggy") {  // --variant
        options.variant = value;
    } else {
        error = "--variant is conveyor or piggy, not '" + std::string(value) + "'";
        return false;
    }
    return true;
}

bool Check(const Options& options, bool hasAfter, std::string& error) {
    if (!options.screenshotFile.empty() && !hasAfter) {
        error = "--screenshot needs --after SECONDS";
    } else if (options.screenshotFile.empty() && (hasAfter || !options.scriptFile.empty())) {
        error = "--after and --script only go with --screenshot";
    }
    return error.empty();
}

}  // namespace

std::optional<Options> ParseOptions(const std::vector<std::string_view>& args, std::string& error) {
    Options options;
    bool hasAfter = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view option = args[i];
        if (option == "--help" || option == "-h") {
            options.isHelp = true;
            return options;
        }
        if (option != "--screenshot" && option != "--after" && option != "--script" &&
            option != "--variant") {
            error = "unknown option '" + std::string(option) + "'";
            return std::nullopt;
        }
        std::string_view value;
        if (!TakeValue(args, i, value, error) || !Apply(option, value, options, error)) {
            return std::nullopt;
        }
        hasAfter = hasAfter || option == "--after";
    }
    if (!Check(options, hasAfter, error)) return std::nullopt;
    return options;
}

std::string_view Usage() {
    return "usage: spindrel [--variant conveyor|piggy]\n"
           "       spindrel --screenshot FILE.png --after SECONDS [--script FILE]\n"
           "                [--variant conveyor|piggy]\n"
           "Plays the game in a window. With --screenshot it renders offscreen instead (no\n"
           "display needed): a new game, run for SECONDS of frames, written as a PNG picture.\n"
           "With --script it plays a spindrel-sim script first, SECONDS counting from the\n"
           "first frame of the game scene as the script's times do.\n";
}

}  // namespace app
