#pragma once

#include <optional>
#include <string>

#include "engine/math.h"
#include "engine/world.h"
#include "sim/target.h"

namespace sim {

// Screen point of a target in the running game, in the engine's pixels (origin at the
// bottom left). Null, with `error` saying why, when the target names nothing there now.
std::optional<engine::Vec2> ResolveTarget(const Target& target, engine::World& world,
                                          std::string& error);

// The game's own targets, in targets.cpp. ui:NAME is the object that the UIManager field
// NAME refers to, or else the active button on an object with a component of class NAME.
engine::GameObject* FindUiObject(const std::string& name, engine::World& world);
// slot:N, LevelHelper.gearParents order; place:N, the waiting slots of the board being played.
engine::GameObject* FindSlotObject(int index, engine::World& world, std::string& error);
engine::GameObject* FindPlaceObject(int index, engine::World& world, std::string& error);

// Where the pointer has to end so that the gear it holds ends over `drop`: the control mode
// can put the gear away from the finger. In drag_aim.cpp.
engine::Vec2 AimDrop(engine::World& world, engine::Vec2 drop);

}  // namespace sim
