// Plays the game with the simulator's bot for the given game time and checks it at every game
// minute (invariant_watch.h). Takes spindrel-sim's options; the bot always plays. Exits 0
// when every check held, 1 naming each broken rule, 2 for bad options.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "host/host_services.h"
#include "host/run.h"
#include "host/script.h"
#include "invariant_watch.h"
#include "sim/bot.h"
#include "sim/fast_mode.h"
#include "sim/options.h"
#include "sim/service_settings.h"

int main(int argc, char** argv) {
    std::string error;
    // Starts at argv + 1 because ParseOptions expects the words without the program name.
    std::optional<sim::Options> options =
        sim::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    // The parser accepts a missing --seconds, but this program needs a run length, and it is
    // dereferenced below. In that case parsing succeeded, so the message comes from here and not
    // from error.
    if (!options || !options->seconds) {
        std::fprintf(stderr, "spindrel-soak: %s\n",
                     options ? "--seconds is needed" : error.c_str());
        return 2;
    }
    // Only errors are let through. The text is a string_view with no guaranteed terminator, hence
    // the explicit length in the format.
    engine::SetLogSink([](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) {
            std::fprintf(stderr, "error: %.*s\n", static_cast<int>(text.size()), text.data());
        }
    });
    std::unique_ptr<host::RunServices> services =
        host::MakeServices(sim::ServiceSettingsOf(*options), nullptr, error);
    if (!services) {
        std::fprintf(stderr, "spindrel-soak: %s\n", error.c_str());
        return 2;
    }
    // An empty script: the playing is left to the bot.
    const host::Script script;
    host::Run run({options->seed, options->fps, *options->seconds}, *services, script);
    // A quarter of the frame rate in whole numbers, 15 at 60 fps and 7 at 30. The lower bound
    // matters below 4 fps, where the division gives 0.
    sim::Bot bot(std::max(1, options->fps / 4));
    sim::FastMode fastMode;
    soak::InvariantWatch watch(*options->seconds);
    run.AddObserver(bot);
    if (options->isFast) run.AddObserver(fastMode);
    run.AddObserver(watch);
    // Play returns an empty string on success. After a failed run the program leaves here, without
    // the summary or the broken rules found so far.
    if (std::string failure = run.Play(); !failure.empty()) {
        std::fprintf(stderr, "spindrel-soak: the run failed: %s\n", failure.c_str());
        return 1;
    }
    std::printf(
        "%d game minutes and %d play reports checked; resident memory %ld KiB, %ld KiB "
        "when warm\n",
        watch.minutesChecked(), watch.playReportsChecked(), watch.residentKiB(),
        watch.warmResidentKiB());
    // The summary goes to standard output and the broken rules to standard error, so the two can
    // be captured separately.
    for (const std::string& failure : watch.failures()) {
        std::fprintf(stderr, "spindrel-soak: %s\n", failure.c_str());
    }
    return watch.failures().empty() ? 0 : 1;
}
