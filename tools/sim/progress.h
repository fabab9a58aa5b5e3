#pragma once

#include <chrono>
#include <cstdio>

#include "host/run.h"
#include "sim/host_names.h"

namespace sim {

// A progress bar on stderr for runs that take more than a few seconds of wall time: redrawn
// in place on a terminal, a line per tenth of the run otherwise.
class ProgressBar : public RunObserver {
public:
    explicit ProgressBar(std::FILE* out);

    void AfterFrame(RunContext& context) override;
    void OnEnd(RunContext& context) override;

private:
    void Draw(double fraction, double runTime);

    std::FILE* out_;
    bool isTerminal_;
    bool isShown_ = false;
    int lastTenth_ = -1;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point lastDraw_;
};

}  // namespace sim
