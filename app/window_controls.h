#pragma once

#include "engine/math.h"

namespace engine {
class Button;
class World;
}  // namespace engine

namespace app {

// The tag of a button that closes the panel or pop-up it sits on.
inline constexpr const char* kBackTag = "Back";

// The back button on top of what the screen shows, if one can be pressed now: what Esc
// presses. Null when no panel with one is open.
engine::Button* FindBackButton(engine::World& world);

}  // namespace app
