/*
 * Keeps a gear's neighbours, level and pooled life in order. Trigger events maintain two lists
 * that must change together: nextGears names each touching gear once, and _touches counts how many
 * contacts it has. A gear taken from the pool starts with both empty, and one going back first
 * removes itself from its neighbours' lists. ChangeLevel keeps the label, the look and the score
 * manager's shared count per level in agreement.
 */
#include "board/outside_gear.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "core/c_pool.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "engine/visual/mesh_filter.h"
#include "engine/visual/mesh_renderer.h"
#include "engine/visual/particle_effect.h"
#include "engine/visual/text_mesh.h"
#include "game/level_manager.h"
#include "game/score_manager.h"

namespace Spindrel {
namespace {

using Managers::LevelManager;
using Managers::ScoreManager;

constexpr std::string_view kGearPool = "outsideGear";
constexpr std::string_view kGearTag = "OutsideGear";
constexpr float kGrowTime = 0.5f;       // seconds a gear from the pool takes to grow in
constexpr float kRotateLead = 0.05f;    // the turn home ends this much before the move
constexpr float kSnapshotDelay = 0.2f;  // seconds from a level change to the snapshot
constexpr int kShadowsOn = 1;

// The gear a trigger event names, when the other collider belongs to one.
OutsideGear* GearOf(engine::Collider& other, const OutsideGear& self) {
    engine::GameObject& object = other.gameObject();
    if (!object.CompareTag(kGearTag)) return nullptr;
    OutsideGear* gear = object.GetComponent<OutsideGear>();
    // Contacts between two colliders of the same gear are left out, so a gear is never its own
    // neighbour.
    return gear == &self ? nullptr : gear;
}

// The entry of live gears of `level`, or null outside the counted levels.
int32_t* LevelCount(int32_t level) {
    ScoreManager* score = ScoreManager::Instance.Get();
    if (!score || level < 1 || static_cast<std::size_t>(level) > score->gearsPerLevel.size()) {
        return nullptr;
    }
    return &score->gearsPerLevel[static_cast<std::size_t>(level - 1)];
}

void SaveGearsPerLevel() {
    if (const ScoreManager* score = ScoreManager::Instance.Get()) score->SaveGearsPerLevel();
}

void SetPlayable(bool value) {
    if (LevelManager* levelManager = LevelManager::Instance()) levelManager->isGamePlayable = value;
}

}  // namespace

void OutsideGear::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<OutsideGear>;
    static constexpr engine::Field<OutsideGear> kFields[] = {
        F::Value<&OutsideGear::rotateTime>("rotateTime"),
        F::Value<&OutsideGear::moveTime>("moveTime"),
        F::Value<&OutsideGear::isInGame>("isInGame"),
        F::Value<&OutsideGear::isMerging>("isMerging"),
        F::Value<&OutsideGear::level>("level"),
        F::Value<&OutsideGear::incomeSpriteOffset>("incomeSpriteOffset"),
        F::Value<&OutsideGear::levelText>("levelText"),
        F::Value<&OutsideGear::meshRenderer>("meshRenderer"),
        F::Value<&OutsideGear::myMeshFilter>("myMeshFilter"),
        F::Value<&OutsideGear::mergeParticle>("mergeParticle"),
        F::Value<&OutsideGear::previewChild>("previewChild"),
        F::With<&OutsideGear::previewChildGreenMat, engine::ReadMaterial>("previewChildGreenMat"),
        F::With<&OutsideGear::previewChildRedMat, engine::ReadMaterial>("previewChildRedMat"),
        F::With<&OutsideGear::previewChildDefaultMat, engine::ReadMaterial>(
            "previewChildDefaultMat"),
        F::LayerMask<&OutsideGear::gearParentLayer>("gearParentLayer"),
    };
    // The keys of both tables are checked together before either table is read.
    engine::RequireFieldKeys(values, kFields, LookFields());
    engine::ReadFields(values, *this, kFields);
    engine::ReadFields(values, *this, LookFields());
}

// The physics forgets a disabled gear's touches without telling it, and tells it afresh when
// it comes back, so its own counts must start again too.
void OutsideGear::OnDisable() {
    ForgetNeighbours();
}

// Clearing only nextGears would leave old counts behind: a count of 1 would rise to 2 at the next
// touch, and the single exit after it would not remove the neighbour.
void OutsideGear::ForgetNeighbours() {
    nextGears.clear();
    _touches.clear();
}

OutsideGear::Touches::iterator OutsideGear::FindTouch(const engine::Handle<OutsideGear>& gear) {
    return std::find_if(_touches.begin(), _touches.end(),
                        [&](const auto& entry) { return entry.first == gear; });
}

void OutsideGear::OnTriggerEnter(engine::Collider& other) {
    OutsideGear* gear = GearOf(other, *this);
    if (!gear) return;
    const engine::Handle<OutsideGear> handle(gear);
    auto touch = FindTouch(handle);
    // A first touch is entered with 0 and raised to 1 by the increment below, which also serves
    // repeated touches.
    if (touch == _touches.end()) touch = _touches.insert(_touches.end(), {handle, 0});
    ++touch->second;
    if (std::find(nextGears.begin(), nextGears.end(), handle) == nextGears.end()) {
        nextGears.push_back(handle);
    }
}

void OutsideGear::OnTriggerExit(engine::Collider& other) {
    OutsideGear* gear = GearOf(other, *this);
    if (!gear) return;
    const engine::Handle<OutsideGear> handle(gear);
    auto touch = FindTouch(handle);
    // The count drops inside this test. Two contacts with one gear make 2: the first exit leaves 1
    // and keeps the neighbour, the second reaches 0 and removes it. An exit with no entry, as
    // after ForgetNeighbours, falls through and erases whatever is left.
    if (touch != _touches.end() && --touch->second > 0) return;
    if (touch != _touches.end()) _touches.erase(touch);
    std::erase(nextGears, handle);
}

// Clears what the object's last use left behind. It saves the counts per level but does not add
// this gear to them; AddGearsPerLevelValue does that separately.
void OutsideGear::OnGetPool() {
    willNotSpawn = false;
    isCantMove = false;
    isInMultiplier = false;
    multiplierValue = 0;
    ForgetNeighbours();
    mainGears.clear();
    // The index comes from the gear's place under a slot, so it is looked up only for a gear in
    // the game.
    if (isInGame) FindIndex();
    currentRotateTime = rotateTime;
    SaveGearsPerLevel();
    if (levelText) levelText->text = std::to_string(level);
    engine::tween::Scale(gameObject(), 1.0f, kGrowTime);
    KeepLevelTextUpright();
}

void OutsideGear::ReturnPool() {
    const engine::Handle<OutsideGear> self(this);
    // Neighbours hold this gear in both of their lists, and nextGears is the only way to find
    // them, so this must run before ForgetNeighbours empties it.
    for (const engine::Handle<OutsideGear>& neighbour : nextGears) {
        if (OutsideGear* gear = neighbour.Get()) {
            std::erase(gear->nextGears, self);
            std::erase_if(gear->_touches, [&](const auto& entry) { return entry.first == self; });
        }
    }
    ForgetNeighbours();
    mainGears.clear();
    if (Core::cPool* pool = Core::cPool::instance.Get()) {
        pool->ReleaseObject(kGearPool, gameObject());
    }
}

// Climbs from the gear to its holder, the slot and the slots' container, then takes the slot's
// place among the children: the third slot gives 2. If a parent is missing, the earlier index
// stays.
void OutsideGear::FindIndex() {
    const engine::GameObject* holder = gameObject().parent();
    const engine::GameObject* slot = holder ? holder->parent() : nullptr;
    const engine::GameObject* container = slot ? slot->parent() : nullptr;
    if (!container) return;
    for (std::size_t i = 0; i < container->childCount(); ++i) {
        if (container->GetChild(i) != slot) continue;
        index = static_cast<int32_t>(i);
        return;
    }
}

void OutsideGear::AssignMaterial() {
    std::optional<GearLook> look = LookOf(level);
    // A level without a look keeps the mesh and materials already shown.
    if (!look) return;
    if (myMeshFilter) myMeshFilter->shape = look->mesh;
    if (meshRenderer) meshRenderer->materials = std::move(look->materials);
}

// `amount` is the new level, not a difference. The old level's count must fall before level is
// overwritten: going from 3 to 4 lowers entry 2 and raises entry 3. A level outside the counted
// range skips its half.
void OutsideGear::ChangeLevel(int32_t amount) {
    if (int32_t* count = LevelCount(level)) --*count;
    level = amount;
    if (levelText) levelText->text = std::to_string(level);
    if (int32_t* count = LevelCount(level)) ++*count;
    SaveGearsPerLevel();
    AssignMaterial();
    StartCoroutine(AssignSnapshotSoon());
}

engine::Routine OutsideGear::AssignSnapshotSoon() {
    co_await engine::WaitForSeconds{kSnapshotDelay};
    // Looked up only after the wait, since the manager could be gone by then.
    if (ScoreManager* score = ScoreManager::Instance.Get()) score->AssignGearLevelsPerParent();
}

// Changes the count in memory only; it is stored at the next SaveGearsPerLevel.
void OutsideGear::AddGearsPerLevelValue() {
    if (int32_t* count = LevelCount(level)) ++*count;
}

// Brings the gear back to its parent's origin and blocks play until the move completes. The turn
// ends slightly earlier: a moveTime of 0.3 gives a turn of 0.25 seconds, and one below 0.05 is
// held at 0 instead of going negative.
void OutsideGear::MoveStartPosition() {
    SetPlayable(false);
    // The update callback may outlive the gear, so it holds a handle and checks it rather than
    // capturing `this`.
    const engine::Handle<OutsideGear> self(this);
    engine::tween::LocalRotate(gameObject(), engine::Vec3::Zero(),
                               std::max(0.0f, moveTime - kRotateLead))
        .OnUpdate([self] {
            if (OutsideGear* gear = self.Get()) gear->KeepLevelTextUpright();
        });
    engine::tween::LocalMove(gameObject(), engine::Vec3::Zero(), moveTime).OnComplete([] {
        SetPlayable(true);
    });
}

void OutsideGear::ChangeShadowVisibility(int value) {
    if (meshRenderer) meshRenderer->castShadows = value == kShadowsOn;
}

void OutsideGear::ChangePreviewVisibility(bool value) {
    if (previewChild) previewChild->gameObject().SetActive(value);
}

void OutsideGear::SetTargetGear(OutsideGear* target) {
    if (_targetGear.Get() != target) _targetGear = target;
}

void OutsideGear::SetTargetObject(engine::GameObject* target) {
    if (_targetParent.Get() != target) _targetParent = target;
}

void OutsideGear::KeepLevelTextUpright() {
    // Sets the world rotation, which cancels whatever turn the text inherits from the gear; it has
    // to be repeated whenever the gear turns.
    if (levelText) levelText->transform().SetRotation(engine::Quat::Identity());
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::OutsideGear)
