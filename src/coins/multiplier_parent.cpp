#include "coins/multiplier_parent.h"

#include <algorithm>

#include "coins/coin.h"
#include "config/ab_manager.h"
#include "core/c_pool.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"
#include "engine/game_object.h"
#include "game/level_helper.h"
#include "game/score_manager.h"

namespace Spindrel {

void MultiplierParent::Load(const engine::TemplateReader& values) {
    values.Read("isNotLock", isNotLock);
    values.Read("isLv2Main", isLv2Main);
    values.Read("coins", coins);
    values.Read("coinInstantiatePoint", coinInstantiatePoint);
}

int MultiplierParent::Index() const {
    if (!Managers::ScoreManager::Instance.Get()) return -1;
    const LevelHelper* level = Managers::ScoreManager::LevelRoot();
    if (!level) return -1;
    const auto& lines = level->multiplierParents;
    auto it = std::find_if(lines.begin(), lines.end(),
                           [this](const auto& line) { return line.Get() == this; });
    return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
}

// Every coin is of the first kind until the line chooses kinds by its income.
void MultiplierParent::InstantiateCoin() {
    if (!isNotLock && !isLv2Main) return;
    const Managers::ABManager* config = Managers::ABManager::instance.Get();
    const bool isPiggy = config && config->isPiggyScene;
    const int index = Index();
    if (isPiggy && index != 0 && !isLv2Main) return;
    Core::cPool* pool = Core::cPool::instance.Get();
    const engine::GameObject* spout = coinInstantiatePoint.Get();
    if (!pool || !spout) return;
    const engine::GameObject* turn = coins.empty() ? nullptr : coins.front().Get();
    const bool isOnSecondBoard = isPiggy && isLv2Main;
    engine::GameObject* taken =
        pool->GetPoolObject(Coin::PoolName(0, isOnSecondBoard), spout->transform().position(),
                            turn ? turn->transform().rotation() : engine::Quat::Identity());
    Coin* coin = taken ? taken->GetComponent<Coin>() : nullptr;
    if (!coin) return;
    coin->AddedGame();
    const LevelHelper* level = index < 0 ? nullptr : Managers::ScoreManager::LevelRoot();
    if (!isPiggy || !level) return;
    if (engine::GameObject* board = (isOnSecondBoard ? level->level2 : level->level1).Get()) {
        taken->SetParent(board);
    }
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::MultiplierParent)
