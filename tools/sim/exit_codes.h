#pragma once

namespace sim {

// The program's exit codes, a public interface of the simulator.
enum ExitCode : int {
    kExitDone = 0,
    kExitFailed = 1,    // something went wrong while the game ran
    kExitBadInput = 2,  // bad arguments or script; nothing ran
};

}  // namespace sim
