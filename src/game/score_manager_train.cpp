#include "board/outside_gear.h"
#include "engine/game_object.h"
#include "game/level_helper.h"
#include "game/score_manager.h"
#include "game/score_math.h"

namespace Spindrel::Managers {
namespace {

OutsideGear* GearUnder(const engine::Handle<engine::GameObject>& holder) {
    const engine::GameObject* object = holder.Get();
    return object ? object->GetComponentInChildren<OutsideGear>() : nullptr;
}

}  // namespace

// Runs on every frame without tap boost: the lists are emptied and refilled, never replaced.
// A gear reached from two start slots of the second board is listed once.
void ScoreManager::CheckRotatingGears() {
    rotatingGears.clear();
    rotatingGearsLv2.clear();
    const LevelHelper* level = ScoreManager::LevelRoot();
    if (!level) return;
    if (!level->gearParents.empty()) {
        if (OutsideGear* first = GearUnder(level->gearParents.front())) {
            AddRotatingGear(*first, true);
        }
    }
    for (const engine::Handle<engine::GameObject>& start : level->gearParentsLevel2StartPoints) {
        if (OutsideGear* first = GearUnder(start)) AddRotatingGear(*first, false);
    }
}

// An inactive neighbour is off the board; a turning step prunes it from the list later.
void ScoreManager::AddRotatingGear(OutsideGear& targetGear, bool isLv1) {
    AppendTrain(
        targetGear, isLv1 ? rotatingGears : rotatingGearsLv2,
        [](const OutsideGear& gear) -> const GearList& { return gear.nextGears; },
        [](const engine::Handle<OutsideGear>& next) -> OutsideGear* {
            OutsideGear* gear = next.Get();
            return gear && gear->gameObject().activeInHierarchy() ? gear : nullptr;
        });
}

}  // namespace Spindrel::Managers
