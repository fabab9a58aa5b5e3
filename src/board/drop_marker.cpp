/*
 * Works out, for a held gear, which slot it is over and what the marker should show there.
 * AssignPreviewPosition finds the slot by a ray, describes it as a SlotView, lets DecideMarker
 * judge it by the rules from MergeRulesFor, then writes the result back to the gear. The gear
 * itself carries all the state: the last ray hit, the target slot, the target gear and the marker.
 */
#include "board/drop_marker.h"

#include "board/gear_rotate_parent.h"
#include "board/outside_gear.h"
#include "board/slot_lookup.h"
#include "config/ab_manager.h"
#include "engine/game_object.h"
#include "engine/physics/physics.h"
#include "engine/visual/mesh_renderer.h"
#include "game/score_manager.h"

namespace Spindrel {
namespace {

constexpr float kMarkerRayLength = 100;
constexpr float kMarkerDepth = -0.1f;  // world z just above the board

// Indexed by MarkerLook; Unchanged has none.
constexpr engine::Material OutsideGear::*kLookMaterials[] = {
    nullptr,
    &OutsideGear::previewChildDefaultMat,
    &OutsideGear::previewChildGreenMat,
    &OutsideGear::previewChildRedMat,
};

void PlaceMarker(OutsideGear& gear, engine::Vec3 over) {
    if (engine::MeshRenderer* marker = gear.previewChild.Get()) {
        marker->transform().SetPosition({over.x, over.y, kMarkerDepth});
    }
}

engine::GameObject* SlotBelow(OutsideGear& gear) {
    const engine::Transform& place = gear.transform();
    // Down means against the gear's own up axis, so a tilted gear looks along its tilt.
    const engine::Ray down{place.position(), -place.up()};
    const int mask = static_cast<int>(gear.gearParentLayer);
    // The hit is kept in the gear's objectHit and read back from there; something hit on the layer
    // that is not a slot counts as no slot.
    if (!engine::Physics::Raycast(down, gear.objectHit, kMarkerRayLength, mask)) return nullptr;
    engine::GameObject* hit = gear.objectHit.gameObject();
    return hit && IsSlot(*hit) ? hit : nullptr;
}

}  // namespace

MergeRules MergeRulesFor(const OutsideGear& gear) {
    const Managers::ABManager* config = Managers::ABManager::instance.Get();
    const Managers::ScoreManager* score = Managers::ScoreManager::Instance.Get();
    // A missing manager leaves its rule false, which refuses merges instead of allowing them by
    // accident.
    return {config && config->isBoardMerge, score && gear.level < score->maxGearLevelLimit};
}

void ShowMarkerLook(OutsideGear& gear, MarkerLook look) {
    // The look's enum value is the index, so the table's order must follow MarkerLook.
    const auto material = kLookMaterials[static_cast<int>(look)];
    engine::MeshRenderer* marker = gear.previewChild.Get();
    if (!material || !marker) return;
    if (marker->material() != gear.*material) marker->SetMaterial(gear.*material);
}

void AssignPreviewPosition(OutsideGear& gear) {
    engine::GameObject* slot = SlotBelow(gear);
    if (!slot) {
        // Both targets are cleared together, so nothing from the slot seen before remains once the
        // gear has left it.
        gear.SetTargetGear(nullptr);
        gear.SetTargetObject(nullptr);
        ShowMarkerLook(gear, MarkerLook::Default);
        PlaceMarker(gear, gear.transform().position());
        return;
    }
    OutsideGear* found = GearUnder(*slot);
    const GearRotateParent* rotateParent = RotateParentUnder(*slot);
    const SlotView view{rotateParent && rotateParent->isLocked, IsWaitingSlot(*slot),
                        OccupantOf(found, gear)};
    const MarkerTarget target = DecideMarker(view, MergeRulesFor(gear));
    gear.SetTargetObject(target.isSlotTarget ? slot : nullptr);
    // Over its own slot the gear keeps its earlier target gear; None and Occupant both overwrite
    // it.
    if (target.gear != MarkerTarget::Gear::Unchanged) {
        gear.SetTargetGear(target.gear == MarkerTarget::Gear::Occupant ? found : nullptr);
    }
    ShowMarkerLook(gear, target.look);
    PlaceMarker(gear, slot->transform().position());
}

}  // namespace Spindrel
