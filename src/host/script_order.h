#pragma once

#include <string>

#include "host/script.h"

namespace host {

// The app as a script leaves it after each line.
enum class AppState { Running, Paused, Closed };

// The state after `command`, or empty with `error` set when the command cannot happen in
// `state` (a tap while paused, a resume without a pause, a quit of a closed app).
bool Advance(AppState& state, const Command& command, std::string& error);

}  // namespace host
