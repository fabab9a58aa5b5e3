#pragma once

namespace app {

struct Options;

// Renders a new game after --after seconds offscreen with SDL's software renderer (no display
// needed) and writes the PNG. The same options give the same file, byte for byte. Returns the
// process exit code.
int RunScreenshot(const Options& options);

}  // namespace app
