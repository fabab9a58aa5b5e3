#pragma once

namespace app {

struct Options;

// Plays the game in a resizable portrait window until it is closed. Returns the process exit
// code.
int RunWindow(const Options& options);

}  // namespace app
