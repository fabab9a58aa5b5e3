#include "app/scripted_frame.h"

#include <memory>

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
    explicit FrameTaker(const PictureCatalog& pictures) : pictures_(pictures) {}

    void OnEnd(sim::RunContext& run) override {
        if (run.app.state() == sim::AppState::Closed) return;
        frame = BuildDrawList(run.app.world(), OffscreenGame::kScreen, pictures_);
    }

    std::optional<DrawList> frame;

private:
    const PictureCatalog& pictures_;
};

std::optional<sim::Script> LoadScript(const std::string& file, std::string& error) {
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
    std::unique_ptr<sim::SimServices> services = sim::MakeServices(simOptions, nullptr, error);
    if (!services) return std::nullopt;
    sim::Run run({kSeed, kFramesPerSecond, options.afterSeconds}, *services, *script);
    FrameTaker taker(pictures);
    run.AddObserver(taker);
    if (std::string failure = run.Play(); !failure.empty()) {
        error = failure;
        return std::nullopt;
    }
    if (!taker.frame) error = "the script has closed the game by then";
    return std::move(taker.frame);
}

}  // namespace app
