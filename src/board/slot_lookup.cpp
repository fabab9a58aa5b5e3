/*
 * Reads what a board slot is and what it holds from tags and children, without changing either.
 */
#include "board/slot_lookup.h"

#include "board/gear_rotate_parent.h"
#include "board/outside_gear.h"
#include "engine/game_object.h"

namespace Spindrel {

bool IsSlot(const engine::GameObject& object) {
    return object.CompareTag(kInGameSlotTag) || object.CompareTag(kWaitingSlotTag);
}

bool IsWaitingSlot(const engine::GameObject& object) {
    return object.CompareTag(kWaitingSlotTag);
}

engine::GameObject* HolderOf(const engine::GameObject& slot) {
    return slot.childCount() > 0 ? slot.GetChild(0) : nullptr;
}

OutsideGear* GearUnder(const engine::GameObject& slot) {
    return slot.GetComponentInChildren<OutsideGear>();
}

GearRotateParent* RotateParentUnder(const engine::GameObject& slot) {
    return slot.GetComponentInChildren<GearRotateParent>();
}

Occupant OccupantOf(const OutsideGear* found, const OutsideGear& held) {
    if (!found) return Occupant::None;
    // Tested before the levels: the held gear has its own level, so it would otherwise count as
    // Equal, a partner for itself. Holding level 4, another level 4 is Equal and a level 5
    // Different.
    if (found == &held) return Occupant::Self;
    return found->level == held.level ? Occupant::Equal : Occupant::Different;
}

}  // namespace Spindrel
