#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math.h"
#include "engine/world.h"
#include "host/target.h"

namespace Spindrel {
class LevelHelper;
namespace Managers {
class UIManager;
}
namespace UI {
class GearButton;
}
}  // namespace Spindrel

namespace host {

// What the game's targets are looked up in, found in one walk of the scene, so that a look at
// the game that resolves many targets walks it once. Valid until the next frame.
struct TargetIndex {
    const Spindrel::LevelHelper* level = nullptr;       // the first active level root
    const Spindrel::Managers::UIManager* ui = nullptr;  // active or not
    int currentLevel = 1;                               // the board being played
    // Per component class, full and short name, the first active object with it and a button.
    std::vector<std::pair<std::string_view, engine::GameObject*>> buttons;
    std::vector<const Spindrel::UI::GearButton*> gearButtons;  // active, in scene order

    // `currentLevel` as the score manager has it (GameSnapshot).
    static TargetIndex Take(engine::World& world, int currentLevel);
    engine::GameObject* ButtonOfClass(std::string_view name) const;
};

// Screen point of a target in the running game, in the engine's pixels (origin at the
// bottom left). Null, with `error` saying why, when the target names nothing there now.
std::optional<engine::Vec2> ResolveTarget(const Target& target, engine::World& world,
                                          std::string& error);
// The same, looked up in an index taken since the last frame.
std::optional<engine::Vec2> ResolveTarget(const Target& target, engine::World& world,
                                          const TargetIndex& index, std::string& error);

// The game's own targets, in targets.cpp. ui:NAME is the object that the UIManager field
// NAME refers to, or else the active button on an object with a component of class NAME.
engine::GameObject* FindUiObject(const std::string& name, const TargetIndex& index);
// slot:N, LevelHelper.gearParents order; place:N, the waiting slots of the board being played.
engine::GameObject* FindSlotObject(int index, const TargetIndex& targets, std::string& error);
engine::GameObject* FindPlaceObject(int index, const TargetIndex& targets, std::string& error);

// Where the pointer has to end so that the gear it holds ends over `drop`: the control mode
// can put the gear away from the finger. In drag_aim.cpp.
engine::Vec2 AimDrop(engine::World& world, engine::Vec2 drop);

}  // namespace host
