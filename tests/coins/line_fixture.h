#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "board/level_fixture.h"
#include "board/outside_gear.h"
#include "coins/coin.h"
#include "coins/multiplier_parent.h"
#include "engine/game_object.h"
#include "platform/ad_policy.h"

namespace CoinTests {

// The real game past its tutorial, with both areas of board 1 open so that both of its lines
// take gears, and an advert network that is ready at once.
class LineTest : public BoardTests::LevelTest {
protected:
    static constexpr double kTurnSeconds = 6;  // a turn of the main gear and its train's steps
    static constexpr platform::AdPolicy kQuickAds{
        .initSeconds = 0, .loadSeconds = 0, .watchSeconds = 0.5f};

    LineTest() {
        ads.SetPolicy(kQuickAds);
        prefs.SetInt("isAutoClickerOfferShowed", 1);
        prefs.SetInt("isIncomeOfferShowed", 1);
        for (int area = 0; area < 3; ++area) {
            prefs.SetInt("isLockedAreaUnlocked" + std::to_string(area), 1);
        }
    }

    // A saved board of in-game slots and their gear levels.
    static SavedBoard Slots(const std::vector<std::pair<int, int>>& slotLevels) {
        SavedBoard board;
        for (const auto& [slot, level] : slotLevels) {
            board.emplace_back("gearLevelsPerParent" + std::to_string(slot), level);
        }
        return board;
    }

    Spindrel::MultiplierParent& Line(std::size_t i) { return *Level().multiplierParents.at(i); }
    Spindrel::OutsideGear* GearInSlot(std::size_t slot) { return GearIn(InGameSlot(slot)); }
    // One turning step's pay of a gear of `level` before any multiplier.
    double BasePay(int level) {
        return static_cast<double>(Level().gearIncomesPerLevel.at(static_cast<std::size_t>(level)));
    }

    // The live coins, and the pool each came from.
    std::vector<std::pair<Spindrel::Coin*, std::string>> LiveCoins() {
        std::vector<std::pair<Spindrel::Coin*, std::string>> live;
        for (Spindrel::Coin* coin : world.FindObjectsOfType<Spindrel::Coin>()) {
            const engine::GameObject* holder = coin->gameObject().parent();
            live.emplace_back(coin, holder ? holder->name : "");
        }
        return live;
    }
};

}  // namespace CoinTests
