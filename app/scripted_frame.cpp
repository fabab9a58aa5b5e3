/*
 * Plays a script against a game run and captures, as a draw list, what the game shows at the end.
 * The options choose the script and the services; an observer then composes the frame from inside
 * the run's end callback, where the run's context gives it the world. An empty result comes with
 * `error` set.
 */
#include "app/scripted_frame.h"

#include <memory>

#include "app/frame_compose.h"
#include "app/locale.h"
#include "app/offscreen_game.h"
#include "app/options.h"
#include "host/files.h"
#include "host/host_services.h"
#include "host/run.h"
#include "host/script.h"

namespace app {
namespace {

// Seed and frame rate are constants so that the same script and options replay the same run.
constexpr uint64_t kSeed = 1;
constexpr int kFramesPerSecond = 60;

// Takes the frame at the last moment of the run, before the player closes the game.
class FrameTaker : public host::RunObserver {
public:
    FrameTaker(const PictureCatalog& pictures, const host::RunServices& services)
        : pictures_(pictures), services_(services) {}

    void OnEnd(host::RunContext& run) override {
        // Returning early leaves `frame` empty, which ScriptedFrame tests after the run.
        if (run.app.state() == host::AppState::Closed || !services_.adNetwork) return;
        frame = ComposeFrame(run.app.world(), OffscreenGame::kScreen, pictures_, locales_,
                             *services_.adNetwork);
    }

    // Empty until OnEnd composes it; ScriptedFrame moves it out.
    std::optional<DrawList> frame;

private:
    // Both references are borrowed, so the catalog and the services must outlive the taker.
    const PictureCatalog& pictures_;
    const host::RunServices& services_;
    Locales locales_;
};

std::optional<host::Script> LoadScript(const std::string& file, std::string& error) {
    // No file is a valid choice and plays a script without commands, while a named file that
    // cannot be read is an error.
    if (file.empty()) return host::Script{};
    std::optional<std::string> text = host::ReadTextFile(file, error);
    if (!text) return std::nullopt;
    std::optional<host::Script> script = host::ReadScript(*text, error);
    // The parser receives only the text, so the path is put in front of its message here.
    if (!script) error = file + ": " + error;
    return script;
}

}  // namespace

std::optional<DrawList> ScriptedFrame(const Options& options, const PictureCatalog& pictures,
                                      std::string& error) {
    std::optional<host::Script> script = LoadScript(options.scriptFile, error);
    if (!script) return std::nullopt;
    host::ServiceSettings settings;
    settings.variant = options.variant;
    settings.saveFile = options.saveFile;
    settings.prefsFile = options.prefsFile;
    settings.remoteFile = options.remoteFile;
    settings.language = options.language;
    std::unique_ptr<host::RunServices> services = host::MakeServices(settings, nullptr, error);
    if (!services) return std::nullopt;
    host::Run run({kSeed, kFramesPerSecond, options.afterSeconds}, *services, *script);
    FrameTaker taker(pictures, *services);
    // The observer must be in place before Play, since the frame is taken during the run and not
    // afterwards.
    run.AddObserver(taker);
    if (std::string failure = run.Play(); !failure.empty()) {
        error = failure;
        return std::nullopt;
    }
    if (!taker.frame) error = "the script has closed the game by then";
    // A member of a local is not moved implicitly on return; without std::move the whole draw list
    // would be copied.
    return std::move(taker.frame);
}

}  // namespace app
