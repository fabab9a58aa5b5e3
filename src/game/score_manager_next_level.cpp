#include "config/saved_keys.h"
#include "engine/prefs.h"
#include "game/level_helper.h"
#include "game/score_manager.h"
#include "services/tessaly.h"

namespace Spindrel::Managers {
namespace {

constexpr int32_t kSecondBoard = 2;
constexpr int32_t kBought = 1;
// Buying board 2 takes one unit of money, not its price: saved games and the tuning of the
// economy rely on it.
constexpr double kUnlockCharge = 1;

}  // namespace

bool ScoreManager::UnlockNextLevel() {
    const LevelHelper* root = LevelRoot();
    if (root && money >= static_cast<double>(root->nextLevelCost)) {
        Tessaly::Event("map_unlocked", kSecondBoard);
        isNextLevelUnlocked = kBought;
        ChangeMoneyValue(-kUnlockCharge);
    }
    engine::PlayerPrefs::SetInt(SavedKeys::kIsNextLevelUnlocked, isNextLevelUnlocked);
    return isNextLevelUnlocked == kBought;
}

}  // namespace Spindrel::Managers
