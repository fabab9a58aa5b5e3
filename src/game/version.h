#pragma once

namespace Spindrel {

// Shown by the programs' --version and in the analytics sink's header.
inline constexpr const char* kVersion = "0.1.0";

}  // namespace Spindrel
