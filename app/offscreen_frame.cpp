/*
 * Makes one frame without a window. A script, save, prefs or remote file hands the whole job to
 * the scripted run; with none of them a new game starts, runs for the wanted seconds and is
 * composed into a draw list.
 */
#include "app/offscreen_frame.h"

#include <memory>

#include "app/offscreen_game.h"
#include "app/options.h"
#include "app/scripted_frame.h"

namespace app {
namespace {

bool IsSimulatorRun(const Options& options) {
    return !options.scriptFile.empty() || !options.saveFile.empty() || !options.prefsFile.empty() ||
           !options.remoteFile.empty();
}

}  // namespace

std::optional<DrawList> OffscreenFrame(const Options& options, const PictureCatalog& pictures,
                                       std::string& error) {
    if (IsSimulatorRun(options)) return ScriptedFrame(options, pictures, error);
    std::unique_ptr<OffscreenGame> game =
        OffscreenGame::Start(options.variant, error, options.language);
    if (!game) return std::nullopt;
    game->Run(options.afterSeconds);
    return game->Frame(pictures);
}

}  // namespace app
