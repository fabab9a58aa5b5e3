#include "sim/report.h"

namespace sim {

void AddGameFields(const GameSnapshot& game, nlohmann::ordered_json& report) {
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
}

}  // namespace sim
