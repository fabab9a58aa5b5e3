#pragma once

// The simulator is written in the game host's terms: the run, the script, the pointer player,
// the targets. It adds the bot, the reports, the charts and the demo.
namespace host {}

namespace sim {
using namespace host;  // NOLINT(google-build-using-namespace)
}  // namespace sim
