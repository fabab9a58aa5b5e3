/*
 * Collects the pacing figures at whole game seconds and writes them as CSV rows.
 */
#include "sim/samples.h"
#include "sim/host_names.h"

#include <charconv>

#include "host/game_snapshot.h"

namespace sim {
namespace {

constexpr double kEvery = 1;  // game seconds between samples

std::string Number(double value) {
    char text[32];
    // to_chars writes the shortest text that reads back as the same double, which fits in 32
    // characters.
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

}  // namespace

void Sampler::Take(RunContext& context) {
    GameSnapshot game = TakeSnapshot(context.app.world());
    // The first sample is taken even without a score, so the other branch has an earlier one to
    // copy.
    if (game.hasScore || samples_.empty()) {
        samples_.push_back(
            {nextTime_, game.money, game.incomePerSecond, game.bestGearLevel, game.tessalyLevel});
    } else {
        // A restart's splash shows no money; the figures are still what the save holds.
        samples_.push_back(samples_.back());
        samples_.back().gameTime = nextTime_;
    }
    nextTime_ += kEvery;
}

void Sampler::AfterFrame(RunContext& context) {
    // The slack lets a clock whose summed frame steps reach only 2.9999999 count as 3.
    if (context.clock.gameTime + 1e-6 >= nextTime_) Take(context);
}

void WriteCsv(const std::vector<Sample>& samples, std::ostream& out) {
    out << "time,money,incomePerSecond,bestGearLevel,milestoneLevel\n";
    for (const Sample& s : samples) {
        out << Number(s.gameTime) << ',' << Number(s.money) << ',' << Number(s.incomePerSecond)
            << ',' << s.bestGearLevel << ',' << s.milestoneLevel << '\n';
    }
}

}  // namespace sim
