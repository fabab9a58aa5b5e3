#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "host/run.h"

namespace soak {

// Checks the game at every game minute of a run: money never below 0, wealth never below
// money, every play report's "total_spend" + "current_money" equal to its "total_earn", the
// per-level gear counts equal to the gears on the boards, every pool within its bound, and the
// resident memory flat once the first game hour (the first third of a shorter run) has passed.
// Each broken rule is kept once per kind, with the game time it was first seen.
class InvariantWatch : public host::RunObserver {
public:
    static constexpr std::size_t kMaxIdlePerPool = 2048;
    static constexpr long kMaxGrowthKiB = 32 * 1024;
    static constexpr double kWarmSeconds = 3600;

    explicit InvariantWatch(double runSeconds)
        : warmSeconds_(std::min(kWarmSeconds, runSeconds / 3)) {}

    void AfterFrame(host::RunContext& context) override;
    void OnEnd(host::RunContext& context) override;

    const std::vector<std::string>& failures() const { return failures_; }
    int minutesChecked() const { return minutesChecked_; }
    int playReportsChecked() const { return playReportsChecked_; }
    long residentKiB() const { return lastResidentKiB_; }
    long warmResidentKiB() const { return warmResidentKiB_; }

private:
    void CheckMinute(host::RunContext& context);
    void CheckWallet(double gameTime);
    void CheckPlayReports(host::RunContext& context);
    // True when they agree; a gear on its way (bought, merging, sold) may be counted a moment
    // before or after, so only a difference that lasts a game second is a failure.
    bool GearCountsAgree(host::RunContext& context, std::string& difference) const;
    void CheckGearCounts(host::RunContext& context);
    void CheckPools(double gameTime);
    void CheckMemory(double gameTime);
    void Fail(const std::string& kind, double gameTime, const std::string& what);

    double warmSeconds_;
    double nextMinute_ = 60;
    double gearRecheckTime_ = -1;  // game time of a pending second look, or none
    int minutesChecked_ = 0;
    int playReportsChecked_ = 0;
    std::size_t recordsSeen_ = 0;
    long warmResidentKiB_ = 0;
    long lastResidentKiB_ = 0;
    std::vector<std::string> kinds_;
    std::vector<std::string> failures_;
};

}  // namespace soak
