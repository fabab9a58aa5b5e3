#include "board/gear_drop.h"

#include <algorithm>

#include "board/drop_marker.h"
#include "board/drop_rules.h"
#include "board/gear_rotate_parent.h"
#include "board/outside_gear.h"
#include "board/slot_lookup.h"
#include "engine/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/visual/particle_effect.h"
#include "engine/visual/text_mesh.h"
#include "game/level_manager.h"
#include "game/score_manager.h"
#include "ui/sound_effects.h"
#include "ui/ui_manager.h"

namespace Spindrel {
namespace {

using Managers::LevelManager;
using Managers::ScoreManager;
using Managers::UIManager;

constexpr float kReleaseScaleTime = 0.3f;
constexpr float kRotateLead = 0.05f;  // the rotation ends this much before the move
constexpr int32_t kTutorialMergePhase = 4;
constexpr int32_t kTutorialPlacePhases[] = {1, 5};

void SetPlayable(bool isPlayable) {
    if (LevelManager* levelManager = LevelManager::Instance()) {
        levelManager->isGamePlayable = isPlayable;
    }
}

void RefreshMoneyAndButtons(UIManager* ui) {
    if (!ui) return;
    ui->UpdateMoneyText();
    ui->ChangeButtonsActivities();
}

void KeepLevelTextUpright(const engine::Handle<OutsideGear>& gear) {
    if (gear && gear->levelText) gear->levelText->transform().SetRotation(engine::Quat::Identity());
}

DropView ViewOf(const OutsideGear& gear) {
    const engine::GameObject* slot = gear._targetParent.Get();
    if (!slot) return {};
    const OutsideGear* target = gear._targetGear.Get();
    const OutsideGear* found = GearUnder(*slot);
    const bool isStale = target ? found != target : found && found != &gear;
    return {true, IsWaitingSlot(*slot), target ? OccupantOf(target, gear) : Occupant::None,
            isStale};
}

void CompletePlace(OutsideGear& gear) {
    SetPlayable(true);
    PlaySoundEffect(SoundClips::kPlace);
    UIManager* ui = UIManager::Instance.Get();
    const engine::GameObject* slot = gear._targetParent.Get();
    const GearRotateParent* rotateParent = slot ? RotateParentUnder(*slot) : nullptr;
    const bool isTutorialPhase = ui && std::ranges::find(kTutorialPlacePhases, ui->tutorialPhase) !=
                                           std::end(kTutorialPlacePhases);
    if (isTutorialPhase && rotateParent && rotateParent->isTutorialPlace) {
        ui->IncreaseTutorialPhaseValue();
    }
    RefreshMoneyAndButtons(ui);
    if (ScoreManager* score = ScoreManager::Instance.Get()) score->CheckRotatingGears();
}

// Takes the absorbed gear off the board: out of the gear list, out of its holder, back to the
// pool, and out of the count of its level.
void Absorb(OutsideGear& target, ScoreManager& score) {
    std::erase(score.gears, engine::Handle<OutsideGear>(&target));
    target.gameObject().SetParent(nullptr);
    target.ReturnPool();
    const std::size_t entry = static_cast<std::size_t>(target.level - 1);
    if (target.level >= 1 && entry < score.gearsPerLevel.size()) --score.gearsPerLevel[entry];
}

void CompleteMerge(OutsideGear& gear) {
    OutsideGear* target = gear._targetGear.Get();
    ScoreManager* score = ScoreManager::Instance.Get();
    // The target may have left the slot while this gear moved in; then it merely lands there.
    const bool isTargetHere = target && target->gameObject().activeInHierarchy() &&
                              target->gameObject().parent() == gear.gameObject().parent();
    if (!isTargetHere || !score) {
        CompletePlace(gear);
        return;
    }
    SetPlayable(true);
    if (gear.mergeParticle) gear.mergeParticle->Play();
    gear.isInMultiplier = target->isInMultiplier;
    gear.multiplierValue = target->multiplierValue;
    Absorb(*target, *score);
    const int32_t mergedLevel = gear.level;
    score->IncreaseMergeCounter(mergedLevel);
    gear.ChangeLevel(mergedLevel + 1);
    score->AssignGearLevelsPerParent();
    UIManager* ui = UIManager::Instance.Get();
    if (ui && ui->tutorialPhase == kTutorialMergePhase) ui->IncreaseTutorialPhaseValue();
    RefreshMoneyAndButtons(ui);
    score->CheckMaxLevel(gear.level);
    score->CheckRotatingGears();
}

// Moves the gear into the target slot's holder and runs `complete` when it has arrived.
void MoveIntoSlot(OutsideGear& gear, void (*complete)(OutsideGear&)) {
    engine::GameObject* holder = HolderOf(*gear._targetParent);
    if (!holder) {
        gear.MoveStartPosition();
        return;
    }
    // The slot's line decides the multiplier anew once the gear is in it.
    gear.isInMultiplier = false;
    engine::GameObject& object = gear.gameObject();
    object.SetParent(holder, true);
    const engine::Handle<OutsideGear> handle(&gear);
    engine::tween::LocalRotate(object, engine::Vec3::Zero(),
                               std::max(0.0f, gear.moveTime - kRotateLead))
        .OnUpdate([handle] { KeepLevelTextUpright(handle); });
    gear.mainGears.clear();
    engine::tween::LocalMove(object, engine::Vec3::Zero(), gear.moveTime)
        .OnComplete([handle, complete] {
            if (OutsideGear* arrived = handle.Get()) complete(*arrived);
        });
    if (ScoreManager* score = ScoreManager::Instance.Get()) score->CheckLineMultipliers();
    gear.FindIndex();
}

}  // namespace

void AssignNewPositionAndIndex(OutsideGear& gear) {
    SetPlayable(false);
    switch (DecideDrop(ViewOf(gear), MergeRulesFor(gear))) {
        case DropAction::GoHome:
            gear.MoveStartPosition();
            break;
        case DropAction::GoHomeAndReindex:
            gear.MoveStartPosition();
            gear.FindIndex();
            break;
        case DropAction::Merge:
            MoveIntoSlot(gear, CompleteMerge);
            break;
        case DropAction::Place:
            MoveIntoSlot(gear, CompletePlace);
            break;
    }
}

void Place(OutsideGear& gear, bool isSwerve) {
    if (isSwerve) AssignNewPositionAndIndex(gear);
    gear.ChangeShadowVisibility(1);
    engine::tween::Scale(gear.gameObject(), engine::Vec3::One(), kReleaseScaleTime);
    RefreshMoneyAndButtons(UIManager::Instance.Get());
    gear.ChangePreviewVisibility(false);
    if (ScoreManager* score = ScoreManager::Instance.Get()) {
        score->AssignGearLevelsPerParent();
        score->CheckRotatingGears();
    }
}

}  // namespace Spindrel
