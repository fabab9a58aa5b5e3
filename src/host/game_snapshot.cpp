/*
 * Copies the running game's state into a plain struct by looking up four objects in the world and
 * reading those that are found. A missing one leaves its fields at their defaults, so a scene
 * without them still gives a snapshot. The score and the multiplier lines have a reader each,
 * while the menu flag and the income are read directly.
 */
#include "host/game_snapshot.h"

#include <algorithm>

#include "coins/multiplier_parent.h"
#include "game/level_helper.h"
#include "game/level_manager.h"
#include "game/score_manager.h"
#include "ui/ui_manager.h"

namespace host {
namespace {

int Highest(const std::vector<int>& levels) {
    // max_element gives end() for an empty range, which must not be dereferenced, so an empty list
    // counts as 0.
    return levels.empty() ? 0 : *std::max_element(levels.begin(), levels.end());
}

void ReadScore(const Spindrel::Managers::ScoreManager& score, GameSnapshot& game) {
    game.hasScore = true;
    game.money = score.money;
    game.wealth = score.wealth;
    game.currentLevel = score.currentLevel;
    game.tessalyLevel = score.tessalyLevel;
    game.gearLevel = score.gearLevel;
    game.incomeLevel = score.incomeLevel;
    game.gearSpeedLevel = score.gearSpeedLevel;
    game.offlineEarningLevel = score.offlineEarningLevel;
    game.slots.assign(score.gearLevelsPerParent.begin(), score.gearLevelsPerParent.end());
    game.places.assign(score.gearLevelsPerPlace.begin(), score.gearLevelsPerPlace.end());
    game.placesLv2.assign(score.gearLevelsPerPlaceLv2.begin(), score.gearLevelsPerPlaceLv2.end());
    // A bought gear of a high level counts as well as one made by merging.
    game.bestGearLevel = std::max({score.maxGearLevel, score.maxGearLevelLv2, Highest(game.slots),
                                   Highest(game.places), Highest(game.placesLv2)});
}

void ReadLines(const Spindrel::LevelHelper& level, GameSnapshot& game) {
    for (std::size_t i = 0; i < level.multiplierParents.size(); ++i) {
        const Spindrel::MultiplierParent* line = level.multiplierParents[i].Get();
        if (!line) continue;
        // The initializer is positional and must follow the field order of LineSnapshot:
        // _isRewarded lands in isUnlocked.
        game.lines.push_back({line->isInSecondLevel ? 2 : 1, static_cast<int>(i), line->_isRewarded,
                              line->isFull, line->multiplierValue});
    }
}

}  // namespace

// Income per second is what the display's income label shows, as a number.
GameSnapshot TakeSnapshot(engine::World& world) {
    GameSnapshot game;
    if (const auto* score = world.FindObjectOfType<Spindrel::Managers::ScoreManager>()) {
        ReadScore(*score, game);
    }
    if (const auto* root = world.FindObjectOfType<Spindrel::LevelHelper>()) ReadLines(*root, game);
    if (const auto* level = world.FindObjectOfType<Spindrel::Managers::LevelManager>()) {
        game.isInMenu = level->isInMenu();
    }
    if (const auto* ui = world.FindObjectOfType<Spindrel::Managers::UIManager>(true)) {
        game.incomePerSecond = ui->IncomePerSecond();
    }
    return game;
}

}  // namespace host
