#include <map>
#include <string>
#include <vector>

#include "coins/coin.h"
#include "coins/piggy.h"
#include "engine/game_object.h"
#include "sim/report.h"

namespace sim {

// Live and made coins per pool name, and the run's counts of where coins went.
nlohmann::ordered_json CoinsJson(engine::World& world) {
    std::map<std::string, std::pair<int, int>> byPool;  // live, made
    for (const Spindrel::Coin* coin : world.FindObjectsOfType<Spindrel::Coin>(true)) {
        auto& [live, made] = byPool[coin->poolName()];
        live += coin->isInGame;
        ++made;
    }
    nlohmann::ordered_json live = nlohmann::ordered_json::object();
    nlohmann::ordered_json made = nlohmann::ordered_json::object();
    for (const auto& [pool, counts] : byPool) {
        live[pool] = counts.first;
        made[pool] = counts.second;
    }
    const Spindrel::CoinTally& tally = Spindrel::Coin::tally;
    nlohmann::ordered_json coins;
    coins["live"] = std::move(live);
    coins["made"] = std::move(made);
    coins["launched"] = tally.launched;
    coins["collected"] = tally.collected;
    coins["timedOut"] = tally.timedOut;
    coins["banked"] = tally.banked;
    return coins;
}

// Each piggy bank by its path: the room its coins take and its capacity.
nlohmann::ordered_json PiggiesJson(engine::World& world) {
    nlohmann::ordered_json piggies = nlohmann::ordered_json::array();
    for (const Spindrel::Piggy* bank : world.FindObjectsOfType<Spindrel::Piggy>(true)) {
        nlohmann::ordered_json entry;
        entry["bank"] = bank->gameObject().Path();
        entry["fill"] = bank->Volume();
        entry["capacity"] = bank->maxVolume;
        piggies.push_back(std::move(entry));
    }
    return piggies;
}

}  // namespace sim
