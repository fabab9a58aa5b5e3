#pragma once

#include <filesystem>

namespace platform {

// The game's folders after the XDG base directories: $XDG_DATA_HOME (or ~/.local/share),
// $XDG_CONFIG_HOME (or ~/.config) and $XDG_STATE_HOME (or ~/.local/state), each followed by
// "spindrel". A relative XDG value is ignored, as the XDG rules ask. Nothing is created.
std::filesystem::path DataDir();
std::filesystem::path ConfigDir();
std::filesystem::path StateDir();

// Creates the folder and its parents if missing; false (logged) when that fails.
bool EnsureDir(const std::filesystem::path& dir);

}  // namespace platform
