#pragma once

#include "engine/game_object.h"
#include "engine/math.h"

namespace Spindrel {

// Screen-space objects such as the tutorial's hand are placed in screen pixels (from the
// bottom left), while their rect transforms keep positions in their parent's units.

// Where the object's pivot lies on the screen.
engine::Vec2 ScreenPixelOf(const engine::GameObject& object);

// The local position that puts the object's pivot on `pixel`; its current one when it has no
// rect transform or its parent's frame has no extent.
engine::Vec3 LocalPositionAtPixel(const engine::GameObject& object, engine::Vec2 pixel);

}  // namespace Spindrel
