#pragma once

#include "engine/math.h"

namespace app {

// The game's part of a window's drawable area: the largest rectangle of the game's aspect,
// centred, in drawable pixels (top-left origin). Bars fill the rest.
struct Letterbox {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const Letterbox&, const Letterbox&) = default;
};

Letterbox FitAspect(int drawableWidth, int drawableHeight, int aspectWidth, int aspectHeight);

// A point in window coordinates (top-left origin, as mouse events give them) as the engine's
// screen point inside the letterbox: pixels from its bottom-left corner, y up. The drawable
// may have more pixels than the window has points (HiDPI).
engine::Vec2 WindowToGame(engine::Vec2 window, engine::Vec2 windowSize, engine::Vec2 drawableSize,
                          const Letterbox& box);

}  // namespace app
