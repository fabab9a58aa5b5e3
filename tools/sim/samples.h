#pragma once

#include <ostream>
#include <vector>

#include "host/run.h"
#include "sim/host_names.h"

namespace sim {

// The pacing figures at one moment of game time.
struct Sample {
    double gameTime = 0;
    double money = 0;
    double incomePerSecond = 0;
    int bestGearLevel = 0;
    int milestoneLevel = 0;
};

// Takes a sample when the game scene starts and then at the first frame of every whole game
// second, stamped with that second.
class Sampler : public RunObserver {
public:
    void OnStart(RunContext& context) override { Take(context); }
    void AfterFrame(RunContext& context) override;

    const std::vector<Sample>& samples() const { return samples_; }

private:
    void Take(RunContext& context);

    std::vector<Sample> samples_;
    double nextTime_ = 0;
};

// One header line, then one line per sample: time,money,incomePerSecond,bestGearLevel,
// milestoneLevel.
void WriteCsv(const std::vector<Sample>& samples, std::ostream& out);

// A line chart of the four figures over game time, one panel each with its own labelled
// value axis over a shared, labelled time axis.
void WriteSvgPlot(const std::vector<Sample>& samples, std::ostream& out);

}  // namespace sim
