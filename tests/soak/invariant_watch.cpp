/*
 * Watches a running game as an observer and collects the rules it breaks. AfterFrame starts a full
 * round of checks at each game minute, and OnEnd adds a last one. Between rounds it only takes a
 * second look at gear counts that disagreed. The checks share no results, but some carry state
 * from one round to the next: the position in the analytics records, the time of the pending gear
 * look and the memory baseline. Broken rules end up in Fail, which keeps the first of each kind.
 */
#include "invariant_watch.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string_view>
#include <variant>

#include "board/outside_gear.h"
#include "core/c_pool.h"
#include "game/score_manager.h"

namespace soak {
namespace {

using Spindrel::Managers::ScoreManager;

// The first two fields of statm are total and resident pages, so the first is read only to get
// past it. With 4096-byte pages each counts 4 KiB: 25600 resident pages give 102400. If the file
// can't be opened the result is 0.
long ResidentKiB() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Whole amounts may be stored as int32_t, so both number types are accepted. A parameter of
// another type gives the same empty result as a missing one.
std::optional<double> NumberParam(const platform::AnalyticsRecord& record, std::string_view name) {
    for (const auto& [key, value] : record.params) {
        if (key != name) continue;
        if (const double* number = std::get_if<double>(&value)) return *number;
        if (const int32_t* whole = std::get_if<int32_t>(&value)) return *whole;
    }
    return std::nullopt;
}

// The three are kept as separate running sums of the same amounts, so at late-game sizes they
// part by a few units in the last place. A billionth of the earnings is far beyond that
// rounding; an amount booked on one side only shows unless it is smaller still.
bool IsSumOf(double total, double first, double second) {
    // The floor of 1.0 keeps the slack from shrinking to nothing for small totals: below 1 it is
    // 1e-9, while a total of 5e9 allows a gap of 5. NaN in any figure makes the comparison false
    // and so counts as a mismatch.
    constexpr double kRelativeSlack = 1e-9;
    return std::fabs(first + second - total) <= kRelativeSlack * std::max(1.0, std::fabs(total));
}

// Seventeen significant digits tell any two different doubles apart, so figures that differ only
// in the last place don't print alike.
std::string Number(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

}  // namespace

void InvariantWatch::AfterFrame(host::RunContext& context) {
    const double gameTime = context.clock.gameTime;
    // A negative time means no second look is pending. While the player holds a gear the look
    // waits, and it runs on the first idle frame after its time.
    if (gearRecheckTime_ >= 0 && gameTime >= gearRecheckTime_ && context.pointer.IsIdle() &&
        ScoreManager::Instance) {
        CheckGearCounts(context);
    }
    if (gameTime < nextMinute_) return;
    // Stepping from the last mark and not from the current time avoids drift: a check made at
    // 60.02 is still followed by one due at 120.
    nextMinute_ += 60;
    CheckMinute(context);
}

void InvariantWatch::OnEnd(host::RunContext& context) {
    CheckMinute(context);
}

void InvariantWatch::CheckMinute(host::RunContext& context) {
    // A skipped round isn't counted as a checked minute. Play reports that arrived meanwhile are
    // still read by the next round, because recordsSeen_ hasn't moved.
    if (!context.app.IsOpen() || !ScoreManager::Instance) return;
    const double gameTime = context.clock.gameTime;
    ++minutesChecked_;
    CheckWallet(gameTime);
    CheckPlayReports(context);
    // A gear in the player's hand has left its count while it is still on the board.
    if (context.pointer.IsIdle()) CheckGearCounts(context);
    CheckPools(gameTime);
    CheckMemory(gameTime);
}

void InvariantWatch::CheckWallet(double gameTime) {
    const ScoreManager& score = *ScoreManager::Instance;
    // Negated comparisons, here and for the wealth, so that NaN fails as well; money < 0 would let
    // it through.
    if (!(score.money >= 0)) Fail("money", gameTime, "money is " + Number(score.money));
    if (!(score.wealth >= score.money)) {
        Fail("wealth", gameTime,
             "wealth " + Number(score.wealth) + " is below money " + Number(score.money));
    }
}

void InvariantWatch::CheckPlayReports(host::RunContext& context) {
    const auto& records = context.services.records.Records();
    // The position is kept between rounds, so each record is read once. This relies on the list
    // only growing.
    for (; recordsSeen_ < records.size(); ++recordsSeen_) {
        const platform::AnalyticsRecord& record = records[recordsSeen_];
        if (record.type != "play_transaction") continue;
        ++playReportsChecked_;
        const std::optional<double> earn = NumberParam(record, "total_earn");
        const std::optional<double> spend = NumberParam(record, "total_spend");
        const std::optional<double> money = NumberParam(record, "current_money");
        if (!earn || !spend || !money) {
            Fail("play report", record.t, "a play report lacks a money figure");
        } else if (!IsSumOf(*earn, *spend, *money) || *spend < 0 || *money < 0) {
            Fail("play report", record.t,
                 "total_spend " + Number(*spend) + " + current_money " + Number(*money) +
                     " is not total_earn " + Number(*earn));
        }
    }
}

bool InvariantWatch::GearCountsAgree(host::RunContext& context, std::string& difference) const {
    const ScoreManager& score = *ScoreManager::Instance;
    std::vector<int32_t> onBoard(score.gearsPerLevel.size(), 0);
    for (const Spindrel::OutsideGear* gear :
         context.app.world().FindObjectsOfType<Spindrel::OutsideGear>()) {
        // Level 1 sits at index 0. For a level of 0 the cast gives a huge index, but the level
        // test rejects it before it is used; levels past the table are left out.
        const auto entry = static_cast<std::size_t>(gear->level - 1);
        if (gear->level >= 1 && entry < onBoard.size()) ++onBoard[entry];
    }
    for (std::size_t i = 0; i < onBoard.size(); ++i) {
        if (onBoard[i] == score.gearsPerLevel[i]) continue;
        difference = "level " + std::to_string(i + 1) + " counts " +
                     std::to_string(score.gearsPerLevel[i]) + " gears, the boards hold " +
                     std::to_string(onBoard[i]);
        return false;
    }
    return true;
}

// The first disagreement only sets a second look one game second later. If the counts differ at
// 120.0, the look is due at 121.0: agreement by then clears it, and any remaining difference is
// reported.
void InvariantWatch::CheckGearCounts(host::RunContext& context) {
    std::string difference;
    const double gameTime = context.clock.gameTime;
    if (GearCountsAgree(context, difference)) {
        gearRecheckTime_ = -1;
    } else if (gearRecheckTime_ < 0) {
        gearRecheckTime_ = gameTime + 1;
    } else {
        Fail("gear counts", gameTime, difference);
        gearRecheckTime_ = -1;
    }
}

void InvariantWatch::CheckPools(double gameTime) {
    const Core::cPool* pool = Core::cPool::instance.Get();
    if (!pool) return;
    for (const auto& [tag, idle] : pool->poolDictionary) {
        if (idle.size() <= kMaxIdlePerPool) continue;
        // The tag is part of the kind, so each pool that grows too large is reported once.
        Fail("pool " + tag, gameTime,
             "pool '" + tag + "' holds " + std::to_string(idle.size()) + " idle objects");
    }
}

void InvariantWatch::CheckMemory(double gameTime) {
    lastResidentKiB_ = ResidentKiB();
    if (gameTime < warmSeconds_) return;
    // The first reading from warmSeconds_ on becomes the baseline, with 0 standing for none yet.
    // From a baseline of 200000 KiB, growth up to 232768 passes.
    if (warmResidentKiB_ == 0) warmResidentKiB_ = lastResidentKiB_;
    if (lastResidentKiB_ - warmResidentKiB_ <= kMaxGrowthKiB) return;
    Fail("memory", gameTime,
         "resident memory grew from " + std::to_string(warmResidentKiB_) + " KiB at game second " +
             Number(warmSeconds_) + " to " + std::to_string(lastResidentKiB_) + " KiB");
}

void InvariantWatch::Fail(const std::string& kind, double gameTime, const std::string& what) {
    if (std::find(kinds_.begin(), kinds_.end(), kind) != kinds_.end()) return;
    kinds_.push_back(kind);
    failures_.push_back("game second " + Number(gameTime) + ": " + what);
}

}  // namespace soak
