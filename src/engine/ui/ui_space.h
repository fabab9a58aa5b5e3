#pragma once

#include "engine/math.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class Canvas;
class GameObject;
class RectTransform;

// The frame of one UI element on the screen, from which its children are placed. Sizes are
// kept in pixels so that stretched elements meet the screen edges exactly.
struct UISpace {
    Vec2 origin;  // the pivot, in screen pixels
    Vec2 scale;   // screen pixels per unit of the element's own coordinates
    Vec2 size;    // in screen pixels
    Vec2 pivot;   // fraction of the size

    UIRect Rect() const;
};

// The current world's screen in pixels; zero without a world.
Vec2 CurrentScreenSize();

UISpace CanvasSpace(const Canvas& canvas);
UISpace ChildSpace(const UISpace& parent, const RectTransform& rect);
// The space of any object: a canvas starts one, a rect transform places one in its parent's,
// anything else shares its parent's. Outside a canvas everything collapses to the origin.
UISpace SpaceOf(const GameObject& object);

}  // namespace engine
