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

// Scrolls the list (a scroll rect) under `point` (engine screen pixels, y up) by `notches` of
// a mouse wheel, positive toward the list's start, keeping its content over the view. False
// when no list lies there.
bool ScrollListAt(engine::World& world, engine::Vec2 point, float notches);

}  // namespace app
