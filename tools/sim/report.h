#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/prefs.h"
#include "host/game_snapshot.h"
#include "host/run.h"
#include "sim/host_names.h"

namespace sim {

using LabelTexts = std::vector<std::pair<std::string, std::string>>;

// The game at the last moment of the run, before the app closes.
struct ReportState {
    RunClock clock;
    std::string scene;
    GameSnapshot game;
    LabelTexts labels;
    std::vector<std::string> open;
    nlohmann::ordered_json leaderboard;
    nlohmann::ordered_json settings;
    nlohmann::ordered_json coins;
    nlohmann::ordered_json piggies;
};

// The text of every label that UIManager refers to, by field name; in report_labels.cpp.
LabelTexts ReadLabels(engine::World& world);
// The names of the panels and pop-ups shown; in report_panels.cpp.
std::vector<std::string> OpenPanels(engine::World& world);
// The player's place and, once filled, the rows of the leaderboard; null without a board. In
// report_board.cpp, as is the next.
nlohmann::ordered_json LeaderBoardJson(engine::World& world);
// The sound and vibration settings the game applies; null outside the game scene.
nlohmann::ordered_json SettingsJson(engine::World& world);
// The coin line: coins per pool and where they went, and the piggy banks' fill; in
// report_coins.cpp.
nlohmann::ordered_json CoinsJson(engine::World& world);
nlohmann::ordered_json PiggiesJson(engine::World& world);
// The game's fields of the report, in their order; in report_game.cpp.
void AddGameFields(const GameSnapshot& game, nlohmann::ordered_json& report);

// Takes the report state when the run ends.
class ReportRecorder : public RunObserver {
public:
    void OnEnd(RunContext& context) override;
    const ReportState& state() const { return state_; }

private:
    ReportState state_;
};

// The report: the run's clocks and scene, the game's fields, isInMenu, open, labels,
// leaderboard, settings, and every saved key with its value as the save holds it after the app
// closed.
nlohmann::ordered_json ReportJson(const ReportState& state, const engine::PrefsStore& prefs);

// The report as indented JSON text with short arrays on one line (a board reads at a glance).
std::string ReportText(const nlohmann::ordered_json& report);

}  // namespace sim
