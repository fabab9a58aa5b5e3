/*
 * Spawns the coins that a multiplier line earns. The summed income of its gears becomes a bracket;
 * on the conveyor level that bracket is itself the coin's kind, while the piggy-bank level and the
 * second-level paths use it to pick a probability row and draw the kind from there. TakeCoin then
 * fetches a pooled coin placed at the spout, and the caller sets it going with AddedGame or
 * AddedGameSpline. Where the level root, the pool or the path that a spawn needs is missing, no
 * coin appears.
 */
#include <algorithm>
#include <string>

#include "board/gear_rotate_parent.h"
#include "board/outside_gear.h"
#include "coins/coin.h"
#include "coins/coin_kind.h"
#include "coins/multiplier_parent.h"
#include "core/c_pool.h"
#include "engine/game_object.h"
#include "engine/path/path.h"
#include "engine/random.h"
#include "engine/transform.h"
#include "engine/visual/animator.h"
#include "game/level_helper.h"
#include "game/score_manager.h"

namespace Spindrel {
namespace {

using Managers::ScoreManager;

constexpr int32_t kPiggyLevelIndex = 2;
constexpr std::size_t kConveyorLineLength = 3;
constexpr const char* kPathPoolSuffix = "lv2";
constexpr int kDrawEnd = 101;  // draws run from 0 to 100 inclusive

// A missing place, an empty one or one whose children hold no gear adds 0, so callers can sum over
// a line without checking its places first.
double IncomeUnder(const engine::GameObject* place) {
    if (!place || place->childCount() == 0) return 0;
    const OutsideGear* gear = place->GetComponentInChildren<OutsideGear>();
    return gear ? gear->income : 0;
}

Coin* CoinOn(engine::GameObject* object) {
    return object ? object->GetComponent<Coin>() : nullptr;
}

}  // namespace

int32_t MultiplierParent::GetGemFromProbabilityArray(int32_t value) const {
    const int32_t draw = engine::Random::Range(0, kDrawEnd, engine::Random::Stream::looks);
    // The clamp keeps the index within the ten rows: a bracket of 12 reads row 9 and one of -1
    // reads row 0.
    const auto row = static_cast<std::size_t>(std::clamp<int32_t>(value, 0, kBrackets - 1));
    return KindFromRow(coinProbabilities[row], draw);
}

engine::GameObject* MultiplierParent::TakeCoin(int32_t kind, const char* poolSuffix) const {
    Core::cPool* pool = Core::cPool::instance.Get();
    if (!pool) return nullptr;
    // Only the rotation lookup treats a negative kind as 0. The pool name below keeps the kind as
    // given, so kind 3 with the suffix "lv2" asks for pool "3lv2".
    const auto k = static_cast<std::size_t>(std::max(kind, 0));
    const engine::GameObject* look = k < coins.size() ? coins[k].Get() : nullptr;
    const engine::GameObject* spout = coinInstantiatePoint ? coinInstantiatePoint.Get() : nullptr;
    // Without a spout the coin appears at the line's own position.
    const engine::Vec3 at = (spout ? spout : &gameObject())->transform().position();
    const engine::Quat rotation = look ? look->transform().rotation() : engine::Quat::Identity();
    return pool->GetPoolObject(std::to_string(kind) + poolSuffix, at, rotation);
}

// The gears that count for the kind: on the conveyor level the line's slice of the board; on
// the piggy-bank level the main second-level line's gears that mesh with others, or else the
// whole turning train of the first board.
double MultiplierParent::SumOfIncomes() const {
    const LevelHelper* level = ScoreManager::LevelRoot();
    if (!level) return 0;
    double sum = 0;
    if (level->levelIndex != kPiggyLevelIndex) {
        for (int32_t i = 0; i < lineLength && index >= 0; ++i) {
            const std::size_t slot =
                static_cast<std::size_t>(index) * kConveyorLineLength + static_cast<std::size_t>(i);
            if (slot < level->gearParents.size())
                sum += IncomeUnder(level->gearParents[slot].Get());
        }
        return sum;
    }
    if (isLv2Main) {
        for (const engine::Handle<GearRotateParent>& place : gearParents) {
            const OutsideGear* gear =
                place ? place->gameObject().GetComponentInChildren<OutsideGear>() : nullptr;
            if (gear && !gear->nextGears.empty()) sum += gear->income;
        }
        return sum;
    }
    if (const ScoreManager* score = ScoreManager::Instance.Get()) {
        for (const engine::Handle<OutsideGear>& gear : score->rotatingGears) {
            if (gear) sum += gear->income;
        }
    }
    return sum;
}

void MultiplierParent::InstantiateCoin() {
    // The main second-level line throws even while locked; InstantiateCoinLv2 makes no such
    // exception.
    if (!_isRewarded && !isLv2Main) return;
    const LevelHelper* level = ScoreManager::LevelRoot();
    if (!level) return;
    const int32_t bracket = CoinBracket(SumOfIncomes(), coinChangeValues);
    if (level->levelIndex != kPiggyLevelIndex) {
        if (Coin* coin = CoinOn(TakeCoin(bracket, ""))) coin->AddedGame();
        return;
    }
    if (index != 0 && !isLv2Main) return;
    const int32_t kind = GetGemFromProbabilityArray(bracket);
    Coin* coin = CoinOn(TakeCoin(kind, isLv2Main ? kPathPoolSuffix : ""));
    if (!coin) return;
    coin->AddedGame();
    engine::GameObject* board = (isLv2Main ? level->level2 : level->level1).Get();
    if (board) coin->gameObject().SetParent(board, true);
}

// A spout without a path has nowhere to send its coin, so it sends none.
void MultiplierParent::InstantiateCoinLv2() {
    if (!_isRewarded) return;
    double sum = 0;
    // Counts each gear on the line, including those that mesh with no other, which SumOfIncomes
    // leaves out for the main line.
    for (const engine::Handle<GearRotateParent>& place : gearParents) {
        if (place) sum += IncomeUnder(&place->gameObject());
    }
    const int32_t kind = GetGemFromProbabilityArray(CoinBracket(sum, coinChangeValues));
    // The path is drawn only for a spout that feeds both, with even odds: 0 keeps the first path
    // and 1 takes the second. Path and pipe animator are chosen together so that they belong to
    // the same end.
    const bool isSecondPath =
        isLv2MidParent && engine::Random::Range(0, 2, engine::Random::Stream::looks) == 1;
    engine::Path* path = (isSecondPath ? splineComputer2 : splineComputer).Get();
    engine::Animator* pipeAnim = (isSecondPath ? lv2Pipe2 : lv2Pipe).Get();
    // Checked before TakeCoin, so that no coin leaves the pool without a path to follow.
    if (!path) return;
    if (Coin* coin = CoinOn(TakeCoin(kind, kPathPoolSuffix))) {
        coin->AddedGameSpline(path, splineStartPos, pipeAnim);
    }
}

}  // namespace Spindrel
