#include "board/gear_drop.h"

#include <algorithm>

#include "board/drop_marker.h"
#include "board/drop_rules.h"
#include "board/gear_rotate_parent.h"
#include "board/outside_gear.h"
#include "board/sell_spot.h"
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
    // The target may have left the slot while this gear flew; then it merely takes the slot.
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

// The turn back upright that goes with every move into a slot.
void TurnUpright(OutsideGear& gear) {
    const engine::Handle<OutsideGear> handle(&gear);
    engine::tween::LocalRotate(gear.gameObject(), engine::Vec3::Zero(),
                               std::max(0.0f, gear.moveTime - kRotateLead))
        .OnUpdate([handle] { KeepLevelTextUpright(handle); });
}

// The gear takes the empty slot at once and moves into its holder.
void MoveIntoEmptySlot(OutsideGear& gear, engine::GameObject& holder) {
    engine::GameObject& object = gear.gameObject();
    object.SetParent(&holder, true);
    TurnUpright(gear);
    gear.mainGears.clear();
    const engine::Handle<OutsideGear> handle(&gear);
    engine::tween::LocalMove(object, engine::Vec3::Zero(), gear.moveTime).OnComplete([handle] {
        if (OutsideGear* arrived = handle.Get()) CompletePlace(*arrived);
    });
}

// Ends the flight onto an equal gear in `holder`: the gear joins the holder and the two become
// one. A gear that went back to the pool on its way lands nowhere; a holder that meanwhile
// took another gear sends it home.
void LandOnEqualGear(OutsideGear& gear, engine::GameObject& holder) {
    if (!gear.gameObject().activeInHierarchy()) {
        SetPlayable(true);
        return;
    }
    const OutsideGear* found = holder.GetComponentInChildren<OutsideGear>();
    if (found && found != gear._targetGear.Get()) {
        gear.MoveStartPosition();
        return;
    }
    engine::GameObject& object = gear.gameObject();
    object.SetParent(&holder, true);
    object.transform().localPosition = engine::Vec3::Zero();
    object.transform().localRotation = engine::Quat::Identity();
    gear.FindIndex();
    CompleteMerge(gear);
}

// The gear flies onto the equal gear but stays in its own holder until it lands, so that until
// the two become one the board, and the snapshot saved of it, holds both where they were.
void MoveOntoEqualGear(OutsideGear& gear, engine::GameObject& holder) {
    TurnUpright(gear);
    gear.mainGears.clear();
    const engine::Handle<OutsideGear> handle(&gear);
    const engine::Handle<engine::GameObject> target(&holder);
    engine::tween::Move(gear.gameObject(), holder.transform().position(), gear.moveTime)
        .OnComplete([handle, target] {
            if (handle && target) LandOnEqualGear(*handle, *target);
        });
}

// Moves the gear to the target slot, into it or onto the gear in it, and completes the drop
// when it has arrived.
void MoveToSlot(OutsideGear& gear, void (*move)(OutsideGear&, engine::GameObject&)) {
    engine::GameObject* holder = HolderOf(*gear._targetParent);
    if (!holder) {
        gear.MoveStartPosition();
        return;
    }
    // The slot's line decides the multiplier anew once the gear is in it.
    gear.isInMultiplier = false;
    move(gear, *holder);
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
            MoveToSlot(gear, MoveOntoEqualGear);
            break;
        case DropAction::Place:
            MoveToSlot(gear, MoveIntoEmptySlot);
            break;
    }
}

void Place(OutsideGear& gear, bool isSwerve) {
    if (isSwerve && SellAtDrop(gear)) return;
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
