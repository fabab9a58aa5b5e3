/*
 * Copies a game snapshot into the JSON report under fixed keys; ordered_json keeps insertion
 * order, so the order of the calls is the order in the output.
 */
#include "sim/report.h"

namespace sim {
namespace {

// Starts from an explicit empty array, so a game with no lines gives [] and not null.
nlohmann::ordered_json LinesJson(const std::vector<LineSnapshot>& lines) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const LineSnapshot& line : lines) {
        out.push_back({{"board", line.board},
                       {"line", line.line},
                       {"unlocked", line.isUnlocked},
                       {"full", line.isFull},
                       {"multiplier", line.multiplier}});
    }
    return out;
}

}  // namespace

void AddGameFields(const GameSnapshot& game, nlohmann::ordered_json& report) {
    // Without a score the key is still written, but as null, so each report has the same keys and
    // an unknown figure differs from a real 0.
    auto field = [&](const char* name, const auto& value) {
        report[name] = game.hasScore ? nlohmann::ordered_json(value) : nlohmann::ordered_json();
    };
    field("money", game.money);
    field("wealth", game.wealth);
    field("currentLevel", game.currentLevel);
    field("tessalyLevel", game.tessalyLevel);
    field("gearLevel", game.gearLevel);
    field("incomeLevel", game.incomeLevel);
    field("gearSpeedLevel", game.gearSpeedLevel);
    field("offlineEarningLevel", game.offlineEarningLevel);
    field("slots", game.slots);
    field("places", game.places);
    field("placesLv2", game.placesLv2);
    field("lines", LinesJson(game.lines));
}

}  // namespace sim
