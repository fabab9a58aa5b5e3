/*
 * Carries a step through meshing gears by recursion: a gear that accepts it pays, hands it to its
 * neighbours and then starts its own turn. The isRotating flag is what holds this together, since
 * it refuses a second step and ends the recursion; the tween's completion clears it, or FinishTurn
 * does so early. The tap boost changes the length of a turn, not the amount paid for it.
 */
#include "board/gear_train.h"

#include <algorithm>

#include "board/main_gear.h"
#include "board/outside_gear.h"
#include "coins/income_sprite.h"
#include "core/c_pool.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/transform.h"
#include "engine/tween/tweens.h"
#include "engine/visual/text_mesh.h"
#include "game/level_helper.h"
#include "game/level_manager.h"
#include "game/score_manager.h"

namespace Spindrel {
namespace {

using Managers::LevelManager;
using Managers::ScoreManager;

constexpr float kStepDegrees = 45;
constexpr float kBoostedStepFactor = 1.4f;  // a step under the tap boost takes 1/1.4 the time

bool IsTapBoostOn() {
    const LevelManager* levelManager = LevelManager::Instance();
    return levelManager && levelManager->isPressedScreen;
}

bool IsDoubleIncomeOn() {
    const LevelManager* levelManager = LevelManager::Instance();
    return levelManager && levelManager->isIncomeOfferGained;
}

// Runs on each update of the turn, so the text holds a fixed rotation while its gear moves.
void KeepLevelTextUpright(const engine::Handle<OutsideGear>& gear) {
    const OutsideGear* live = gear.Get();
    if (live && live->levelText) {
        live->levelText->transform().SetRotation(engine::Quat::Identity());
    }
}

void Turn(OutsideGear& gear) {
    const float degrees = gear.rotatePositive ? kStepDegrees : -kStepDegrees;
    // The callbacks run later, when the gear may be gone, so they hold a handle and check it
    // instead of keeping the reference.
    const engine::Handle<OutsideGear> handle(&gear);
    gear._turn = engine::tween::LocalRotate(gear.gameObject(), {0, degrees, 0},
                                            gear.currentRotateTime, engine::RotateMode::Beyond360)
                     .SetRelative()
                     .OnUpdate([handle] { KeepLevelTextUpright(handle); })
                     .OnComplete([handle] {
                         if (OutsideGear* live = handle.Get()) live->isRotating = false;
                     });
}

// The floating text of a payment, above the gear.
void ShowIncome(const OutsideGear& gear, double income) {
    // The money has already been added by now; without a pool or sprite just the text is left out.
    Core::cPool* pool = Core::cPool::instance.Get();
    if (!pool) return;
    const engine::Vec3 at = gear.transform().position() + gear.incomeSpriteOffset;
    engine::GameObject* object =
        pool->GetPoolObject(IncomeSprite::kPool, at, engine::Quat::Identity());
    IncomeSprite* sprite = object ? object->GetComponent<IncomeSprite>() : nullptr;
    if (sprite) sprite->ChangeTextAndStartDisappear(income);
}

}  // namespace

void StartRotate(OutsideGear& gear, bool value, bool willNotSpawn, MainGear& mainGear) {
    if (gear.isRotating || !gear.gameObject().activeInHierarchy() || gear.isMerging) return;
    gear.willNotSpawn = willNotSpawn;
    AddMainGear(gear, mainGear);
    gear.rotatePositive = value;
    // Set before the neighbours are visited: gears that list each other, or a ring of them, lead
    // the step back here, and the flag stops it.
    gear.isRotating = true;
    GiveMoney(gear);
    // By index, re-reading the length: a neighbour gone from the board is dropped and the same
    // place is looked at again.
    for (std::size_t i = 0; i < gear.nextGears.size();) {
        OutsideGear* next = gear.nextGears[i].Get();
        if (!next || !next->gameObject().activeInHierarchy()) {
            gear.nextGears.erase(gear.nextGears.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // The direction flips at each link: a gear turning +45 gives its neighbours -45 and theirs
        // +45 again.
        StartRotate(*next, !value, willNotSpawn, mainGear);
        ++i;
    }
    // Must come before Turn, which hands currentRotateTime to the tween.
    CalculateRotateTime(gear);
    Turn(gear);
}

// A level beyond the income table cannot be paid, so its step pays nothing.
void GiveMoney(OutsideGear& gear) {
    ScoreManager* score = ScoreManager::Instance.Get();
    const LevelHelper* level = ScoreManager::LevelRoot();
    if (!score || !level) return;
    const std::vector<int64_t>& incomes = level->gearIncomesPerLevel;
    // The level is the index itself, so level 3 reads entry 3.
    if (gear.level < 0 || static_cast<std::size_t>(gear.level) >= incomes.size()) return;
    double income = static_cast<double>(incomes[static_cast<std::size_t>(gear.level)]);
    // With a multiplier of 10 per level and income level 3 the factor is 1 + 10 * 3 / 100 = 1.3,
    // so 50 becomes about 65.
    if (score->incomeLevel >= 1) {
        income *= 1.0f +
                  score->incomeMultiplierPerLevel * static_cast<float>(score->incomeLevel) / 100.0f;
    }
    if (gear.isInMultiplier) income *= gear.multiplierValue;
    // Doubling comes last and so covers the upgrade and the line: 65 on a line of 2 is 130, then
    // 260.
    if (IsDoubleIncomeOn()) income += income;
    gear.income = income;
    score->ChangeMoneyValue(income);
    ShowIncome(gear, income);
}

void CalculateRotateTime(OutsideGear& gear) {
    if (!IsTapBoostOn()) {
        // Shortens the time just once per boost: 0.7 becomes about 0.5, which no longer equals
        // rotateTime and is kept until a step without the boost restores 0.7.
        gear.currentRotateTime = gear.rotateTime;
    } else if (gear.currentRotateTime == gear.rotateTime) {
        gear.currentRotateTime = gear.rotateTime / kBoostedStepFactor;
    }
}

void AddMainGear(OutsideGear& gear, MainGear& mainGear) {
    const engine::Handle<MainGear> handle(&mainGear);
    if (std::find(gear.mainGears.begin(), gear.mainGears.end(), handle) == gear.mainGears.end()) {
        gear.mainGears.push_back(handle);
    }
}

void FinishTurn(OutsideGear& gear) {
    if (!gear.isRotating) return;
    gear._turn.Kill(true);
    // Cleared before the neighbours are visited, so that a ring of gears does not recurse without
    // end.
    gear.isRotating = false;
    for (const engine::Handle<OutsideGear>& next : gear.nextGears) {
        if (OutsideGear* live = next.Get()) FinishTurn(*live);
    }
}

}  // namespace Spindrel
