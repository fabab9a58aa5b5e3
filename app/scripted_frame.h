#pragma once

#include <optional>
#include <string>

#include "app/draw_list.h"

namespace app {

class PictureCatalog;
struct Options;

// Plays the --script file (none: no commands) on a new game, or on --save with --prefs and
// --remote, the way spindrel-sim does (its services, seed and clock) until --after seconds of
// the run, counted like the script's times from the first frame of the game scene, and gives
// the frame the game shows then. Null, with `error` set,
// when the script cannot be read, the run fails or the game is closed at that moment.
std::optional<DrawList> ScriptedFrame(const Options& options, const PictureCatalog& pictures,
                                      std::string& error);

}  // namespace app
