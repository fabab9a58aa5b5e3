// spindrel-sim: the game headless, driven by a script or a bot, with reports and charts.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/save_export.h"
#include "engine/log.h"
#include "game/version.h"
#include "sim/bot.h"
#include "sim/demo.h"
#include "sim/exit_codes.h"
#include "sim/fast_mode.h"
#include "sim/files.h"
#include "sim/options.h"
#include "sim/outputs.h"
#include "sim/progress.h"
#include "sim/report.h"
#include "sim/run.h"
#include "sim/samples.h"
#include "sim/script.h"
#include "sim/sim_services.h"

namespace {

// The least a bot run lasts without --seconds; a script that ends later makes it longer.
constexpr double kBotSeconds = 600;
// Seconds added after the script's end: with script.EndTime() at 12, a run without --seconds or a
// bot ends at 13.
constexpr double kAfterLastLine = 1;

// Hands the code back so that main can report and return in one statement. The hint about --help
// is added only for bad input, since it would not help with a run that failed.
int Fail(int code, const std::string& message) {
    std::fprintf(stderr, "spindrel-sim: %s\n", message.c_str());
    if (code == sim::kExitBadInput) std::fprintf(stderr, "Try spindrel-sim --help\n");
    return code;
}

// The demo text and a script file never compete here, as ParseOptions refuses --demo together with
// --script. With neither, the empty text still goes through ReadScript, so the callers get a
// Script in the same way.
std::optional<sim::Script> LoadScript(const sim::Options& options, std::string& error) {
    std::string text(options.isDemo ? sim::DemoScript() : "");
    std::string label = options.isDemo ? "demo script" : options.scriptFile;
    if (!options.scriptFile.empty()) {
        std::optional<std::string> file = sim::ReadTextFile(options.scriptFile, error);
        if (!file) return std::nullopt;
        text = *file;
    }
    std::optional<sim::Script> script = sim::ReadScript(text, error);
    // The label goes only on parse errors; ReadTextFile has already put the path into its own
    // message.
    if (!script) error = label + ": " + error;
    return script;
}

// The run's length; null, with `error` set, when script lines lie beyond a given --seconds.
std::optional<double> EndTime(const sim::Options& options, const sim::Script& script,
                              std::string& error) {
    double byScript = script.EndTime() + kAfterLastLine;
    if (!options.seconds) return options.isBot ? std::max(kBotSeconds, byScript) : byScript;
    // A command exactly at the end is accepted: with --seconds 10, one at 10 passes and one at
    // 10.5 is refused. The first late line in the list is the one named.
    for (const sim::Command& command : script.commands) {
        if (command.at <= *options.seconds) continue;
        error = "script line " + std::to_string(command.line) + " comes after the end of the " +
                "run (--seconds " + std::to_string(*options.seconds) + ")";
        return std::nullopt;
    }
    return *options.seconds;
}

// Replaces the log sink for the whole process, dropping Info and sending the other levels to
// stderr. The text is printed with an explicit length because a string_view need not end in a null
// character.
void QuietLog() {
    engine::SetLogSink([](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Info) return;
        std::fprintf(stderr, "%s%.*s\n",
                     level == engine::LogLevel::Warning ? "warning: " : "error: ",
                     static_cast<int>(text.size()), text.data());
    });
}

}  // namespace

// The exit code depends on the stage: up to the creation of the services a failure is bad input,
// and from run.Play() on it is a failed run. Keep new checks of arguments or paths above the run,
// so that a long game is not played before they fail.
int main(int argc, char** argv) {
    // Arguments, script and output files: everything that can be wrong before the game runs.
    std::string error;
    std::optional<sim::Options> options =
        sim::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) return Fail(sim::kExitBadInput, error);
    // Help wins when --version is given too. Both return before the script is read or an output is
    // opened, but after parsing, so a bad argument beside them still fails.
    if (options->isHelp) {
        std::fputs(sim::UsageText().c_str(), stdout);
        return sim::kExitDone;
    }
    if (options->isVersion) {
        std::printf("spindrel-sim %s\n", Spindrel::kVersion);
        return sim::kExitDone;
    }
    if (options->isQuiet) QuietLog();
    std::optional<sim::Script> script = LoadScript(*options, error);
    if (!script) return Fail(sim::kExitBadInput, error);
    std::optional<double> endTime = EndTime(*options, *script, error);
    if (!endTime) return Fail(sim::kExitBadInput, error);
    sim::Outputs outputs;
    if (!outputs.Open(*options, error)) return Fail(sim::kExitBadInput, error);
    sim::Narrator narrator(stdout);
    // The services are declared before the run and so destroyed after it, as locals go in reverse
    // order. The narrator comes earlier still, since the demo passes its address in here.
    std::unique_ptr<sim::SimServices> services =
        sim::MakeServices(*options, options->isDemo ? &narrator : nullptr, error);
    if (!services) return Fail(sim::kExitBadInput, error);

    // The run and whoever watches it.
    sim::Run run({options->seed, options->fps, *endTime}, *services, *script);
    sim::ReportRecorder recorder;
    sim::Sampler sampler;
    sim::ProgressBar progress(stderr);
    // At 60 fps this passes 15. Below 4 fps the integer division gives 0, which max raises to 1.
    sim::Bot bot(std::max(1, options->fps / 4));
    sim::FastMode fastMode;
    run.AddObserver(recorder);
    // Without a chart the sampler is never attached. Its samples are still handed to
    // outputs.Write, which uses them only for chart files that are open.
    if (outputs.HasChart()) run.AddObserver(sampler);
    if (!options->isQuiet) run.AddObserver(progress);
    if (options->isBot) run.AddObserver(bot);
    if (options->isFast) run.AddObserver(fastMode);
    if (options->isDemo) {
        run.AddObserver(narrator);
        run.pointer().SetOnMissingTarget(
            [&](const std::string& what) { narrator.TellMissing(what); });
    }
    // An empty string means success. On failure main returns before outputs.Write, so the
    // OutputFile destructors remove the temporary files and the earlier outputs stay.
    if (std::string failure = run.Play(); !failure.empty()) return Fail(sim::kExitFailed, failure);
    if (!services->eventsOutput.Commit(error)) return Fail(sim::kExitFailed, error);

    // What it came to.
    if (options->isDemo && options->reportFile.empty()) return sim::kExitDone;
    nlohmann::ordered_json report = sim::ReportJson(recorder.state(), *services->prefs);
    // An ordered_json keeps insertion order, so these fields follow those of ReportJson, and the
    // bot's counts come last when there is a bot.
    report["review"] = {{"requests", services->review.RequestCount()},
                        {"launches", services->review.LaunchCount()}};
    if (options->isBot) report["bot"] = bot.counts();
    // Stays empty without --export; outputs.Write then ignores it because that stream was never
    // opened.
    std::string exported;
    if (!options->exportFile.empty()) {
        std::optional<std::string> text = Spindrel::ExportSave(
            services->prefs->Entries(), services->clock->NowUnixMicros(), error);
        if (!text) return Fail(sim::kExitFailed, "--export: " + error);
        exported = std::move(*text);
    }
    if (!outputs.Write(report, sampler.samples(), exported, error)) {
        return Fail(sim::kExitFailed, error);
    }
    return sim::kExitDone;
}
