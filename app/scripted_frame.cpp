#include "app/scripted_frame.h"

#include <memory>

#include "app/frame_compose.h"
#include "app/locale.h"
#include "app/offscreen_game.h"
#include "app/options.h"
#include "sim/files.h"
#include "sim/run.h"
#include "sim/script.h"
#include "sim/sim_services.h"

namespace app {
namespace {

constexpr uint64_t kSeed = 1;
constexpr int kFramesPerSecond = 60;

// Takes the frame at the last moment of the run, before the player closes the game.
class FrameTaker : public sim::RunObserver {
public:
    FrameTaker(const PictureCatalog& pictures, const sim::SimServices& services)
        : pictures_(pictures), services_(services) {}

    void OnEnd(sim::RunContext& run) override {
        if (run.app.state() == sim::AppState::Closed || !services_.adNetwork) return;
        frame = ComposeFrame(run.app.world(), OffscreenGame::kScreen, pictures_, locales_,
                             *services_.adNetwork);
    }

    std::optional<DrawList> frame;

private:
    const PictureCatalog& pictures_;
    const sim::SimServices& services_;
    Locales locales_;
};

std::optional<sim::Script> LoadScript(const std::string& file, std::string& error) {
    if (file.empty()) return sim::Script{};
    std::optional<std::string> text = sim::ReadTextFile(file, error);
    if (!text) return std::nullopt;
    std::optional<sim::Script> script = sim::ReadScript(*text, error);
    if (!script) error = file + ": " + error;
    return script;
}

}  // namespace

std::optional<DrawList> ScriptedFrame(const Options& options, const PictureCatalog& pictures,
                                      std::string& error) {
    std::optional<sim::Script> script = LoadScript(options.scriptFile, error);
    if (!script) return std::nullopt;
    sim::Options simOptions;
    simOptions.variant = options.variant;
    simOptions.scriptFile = options.scriptFile;
    simOptions.saveFile = options.saveFile;
    simOptions.prefsFile = options.prefsFile;
    simOptions.remoteFile = options.remoteFile;
    simOptions.language = options.language;
    std::unique_ptr<sim::SimServices> services = sim::MakeServices(simOptions, nullptr, error);
    if (!services) return std::nullopt;
    sim::Run run({kSeed, kFramesPerSecond, options.afterSeconds}, *services, *script);
    FrameTaker taker(pictures, *services);
    run.AddObserver(taker);
    if (std::string failure = run.Play(); !failure.empty()) {
        error = failure;
        return std::nullopt;
    }
    if (!taker.frame) error = "the script has closed the game by then";
    return std::move(taker.frame);
}

}  // namespace app
