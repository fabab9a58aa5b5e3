/*
 * Picks one of three runs from the command line: print the usage, play in a window, or render a
 * screenshot. Bad arguments print the error and usage to stderr and end with code 2.
 */
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_window.h"
#include "app/options.h"
#include "app/screenshot.h"

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    std::string error;
    std::optional<app::Options> options = app::ParseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "spindrel: %s\n%s", error.c_str(), app::Usage().data());
        return 2;
    }
    if (options->isHelp) {
        std::fputs(app::Usage().data(), stdout);
        return 0;
    }
    return options->screenshotFile.empty() ? app::RunWindow(*options)
                                           : app::RunScreenshot(*options);
}
