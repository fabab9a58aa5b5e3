#pragma once

#include <string_view>

#include "board/drop_rules.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Spindrel {

class GearRotateParent;
class OutsideGear;

inline constexpr std::string_view kInGameSlotTag = "GearParentInGame";
inline constexpr std::string_view kWaitingSlotTag = "GearParentPlace";

bool IsSlot(const engine::GameObject& object);
bool IsWaitingSlot(const engine::GameObject& object);

// The holder a slot's gear sits in: the slot's first child, or null.
engine::GameObject* HolderOf(const engine::GameObject& slot);
// The first gear in the slot or under it, or null.
OutsideGear* GearUnder(const engine::GameObject& slot);
GearRotateParent* RotateParentUnder(const engine::GameObject& slot);

// What a slot holds, given the gear `found` in it (or null), compared with the held gear.
Occupant OccupantOf(const OutsideGear* found, const OutsideGear& held);

}  // namespace Spindrel
