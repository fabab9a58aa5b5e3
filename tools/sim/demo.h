#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "host/game_snapshot.h"
#include "host/run.h"
#include "platform/services.h"
#include "sim/host_names.h"

namespace sim {

// The script of --demo: a new player's first minute.
std::string_view DemoScript();

// Tells a run as it goes, one plain line per happening: the script's commands, every analytics
// call, the money as it changes, targets the game does not show.
class Narrator : public RunObserver, public platform::AnalyticsSink {
public:
    explicit Narrator(std::FILE* out) : out_(out) {}

    void OnStart(RunContext& context) override;
    void OnCommand(const Command& command, RunContext& context) override;
    void AfterFrame(RunContext& context) override;
    void OnEnd(RunContext& context) override;
    void Record(const platform::AnalyticsRecord& record) override;
    void TellMissing(const std::string& what);

private:
    void Say(const std::string& line);
    void TellMoney(const GameSnapshot& game);

    std::FILE* out_;
    const RunClock* clock_ = nullptr;
    double nextLook_ = 0;
    double lastMoney_ = -1;
};

}  // namespace sim
