#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "board/gear_looks.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/routine.h"
#include "engine/tween/tween.h"
#include "engine/visual/material.h"

namespace engine {
class MeshFilter;
class MeshRenderer;
class ParticleEffect;
class TextMesh;
}  // namespace engine

namespace Spindrel {

class MainGear;

// One mergeable gear of the board, taken from the pool "outsideGear" and given back to it. It
// sits in the holder of one slot, shows its level as a number and as looks, and keeps the gears
// whose trigger volumes overlap its own as its meshing neighbours.
//
// Template values: "rotateTime", "moveTime", "isInGame", "isMerging", "level",
// "incomeSpriteOffset", "levelText", "meshRenderer", "myMeshFilter", "mergeParticle",
// "previewChild", "previewChildGreenMat", "previewChildRedMat", "previewChildDefaultMat",
// "gearParentLayer" and the looks of GearLooks.
class OutsideGear : public engine::ComponentOf<OutsideGear>, public GearLooks {
public:
    using GearList = std::vector<engine::Handle<OutsideGear>>;

    float rotateTime = 0;   // seconds of one turning step
    float moveTime = 0;     // seconds of the move into a slot or back home
    bool isInGame = false;  // recompute `index` each time the gear is taken from the pool
    bool isRotating = false;
    bool rotatePositive = false;
    GearList nextGears;  // meshing neighbours
    int32_t index = 0;   // sibling index of the holding slot inside its slot container
    int32_t level = 1;
    engine::Vec3 incomeSpriteOffset;  // where the floating income text shows, from the gear
    engine::Handle<engine::TextMesh> levelText;
    engine::Handle<engine::MeshRenderer> meshRenderer;
    float currentRotateTime = 0;  // seconds of the next turning step
    bool isMerging = false;       // no turning while set
    engine::Handle<engine::ParticleEffect> mergeParticle;
    engine::Handle<engine::MeshRenderer> previewChild;  // the drop marker
    engine::Material previewChildGreenMat;              // the drop is accepted
    engine::Material previewChildRedMat;                // the drop is refused
    engine::Material previewChildDefaultMat;            // not over a slot
    engine::Handle<OutsideGear> _targetGear;            // in the slot under a dragged gear
    uint32_t gearParentLayer = 0;                       // layers of the slot objects
    bool isInMultiplier = false;
    float multiplierValue = 0;
    bool isCantMove = false;
    double income = 0;  // paid by the last turning step
    bool willNotSpawn = false;
    engine::RaycastHit objectHit;                      // the last marker ray
    engine::Handle<engine::GameObject> _targetParent;  // the slot under a dragged gear
    engine::Handle<engine::MeshFilter> myMeshFilter;
    std::vector<engine::Handle<MainGear>> mainGears;  // have driven the gear since it last moved
    engine::Tween _turn;                              // of the running turning step

    void Load(const engine::TemplateReader& values) override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Prepares a gear just taken from the pool, already in its holder with its level set, and
    // grows it to full size.
    void OnGetPool();
    // Leaves every neighbour's list and goes back to the pool; the caller has already taken
    // the gear off the score manager's list and out of its holder.
    void ReturnPool();
    // The position of the holding slot among the slot container's children; unchanged when
    // the gear is not held by a slot.
    void FindIndex();
    // Shape and materials for `level`; above 30 the looks stay as they are.
    void AssignMaterial();
    // Makes `amount` the gear's level: counts, text, looks, and shortly after the snapshot.
    void ChangeLevel(int32_t amount);
    // Counts the gear's level among the live gears.
    void AddGearsPerLevelValue();
    // Moves the gear back into its holder; no new press is taken until it is there.
    void MoveStartPosition();
    // 1 casts shadows, 0 casts none.
    void ChangeShadowVisibility(int value);
    void ChangePreviewVisibility(bool value);
    void SetTargetGear(OutsideGear* target);
    void SetTargetObject(engine::GameObject* target);

private:
    using Touches = std::vector<std::pair<engine::Handle<OutsideGear>, int>>;

    void KeepLevelTextUpright();
    engine::Routine AssignSnapshotSoon();
    void ForgetNeighbours();
    Touches::iterator FindTouch(const engine::Handle<OutsideGear>& gear);

    // Trigger pairs touching each neighbour now: the volume and the teeth of either gear may
    // touch the other's volume, so a neighbour stays until the last of its pairs has parted.
    Touches _touches;
};

}  // namespace Spindrel
