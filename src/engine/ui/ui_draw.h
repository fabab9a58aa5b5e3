#pragma once

#include <functional>

#include "engine/math.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class GameObject;
class Image;
class Label;
class World;

// One image or label to draw, in screen pixels.
struct UIDrawItem {
    const GameObject* object = nullptr;
    const Image* image = nullptr;  // exactly one of image and label is set
    const Label* label = nullptr;
    UIRect rect;
    UIRect clip;            // only this part of the screen may be drawn on
    Vec2 scale;             // screen pixels per unit of the element, for font sizes
    float alpha = 1;        // colour alpha times the canvas groups'; may be 0
    bool isDimmed = false;  // an image on a control that cannot be pressed now
};

// Visits every enabled image and label of the active canvases in draw order: canvases by
// sorting order, their elements in hierarchy order (one object's in component order).
// `draw` may change the hierarchy; the walk still goes over the objects as they stood when it
// began.
void ForEachDrawable(World& world, const std::function<void(const UIDrawItem&)>& draw);

}  // namespace engine
