#pragma once

#include <optional>
#include <string>

#include "app/draw_list.h"

namespace app {

class PictureCatalog;
struct Options;

// The frame the screen shows after --after seconds, the same on every run: of a new game, or
// of the simulator's run of --script on --save with --prefs and --remote. Null, with `error`
// set, when the game cannot be run so.
std::optional<DrawList> OffscreenFrame(const Options& options, const PictureCatalog& pictures,
                                       std::string& error);

}  // namespace app
