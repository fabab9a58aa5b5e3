/*
 * Places UI elements on the screen by carrying a frame of pivot, scale and size from a canvas down
 * to its descendants. CanvasSpace starts the chain with the whole screen, and ChildSpace derives
 * one step from the parent's frame. SpaceOf climbs to the nearest canvas and applies those steps
 * on the way back, and Rect turns a frame into the pixels it covers.
 */
#include "engine/ui/ui_space.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {
Vec2 Mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
}  // namespace

UIRect UISpace::Rect() const {
    Vec2 corner = origin - Mul(pivot, size);
    // A negative scale mirrors the element; the rectangle it covers stays the same kind.
    return {std::fmin(corner.x, corner.x + size.x), std::fmin(corner.y, corner.y + size.y),
            std::fabs(size.x), std::fabs(size.y)};
}

Vec2 CurrentScreenSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

UISpace CanvasSpace(const Canvas& canvas) {
    Vec2 screen = CurrentScreenSize();
    float factor = canvas.ScaleFactor();
    return {screen * 0.5f, {factor, factor}, screen, {0.5f, 0.5f}};
}

UISpace ChildSpace(const UISpace& parent, const RectTransform& rect) {
    Vec2 span = rect.anchorMax - rect.anchorMin;
    Vec2 reference = rect.anchorMin + Mul(span, rect.pivot);
    Vec2 parentCorner = parent.origin - Mul(parent.pivot, parent.size);
    Vec2 origin =
        parentCorner + Mul(parent.size, reference) + Mul(parent.scale, rect.anchoredPosition());
    Vec3 local = rect.transform().localScale;
    Vec2 scale{local.x, local.y};
    // With a parent 800 px wide at scale 2, anchors 0 to 1 and a sizeDelta of -20, the width is
    // 800 - 40 = 760 before the element's own scale.
    Vec2 size = Mul(Mul(parent.size, span) + Mul(parent.scale, rect.sizeDelta), scale);
    return {origin, Mul(parent.scale, scale), size, rect.pivot};
}

UISpace SpaceOf(const GameObject& object) {
    if (const Canvas* canvas = object.GetComponent<Canvas>()) return CanvasSpace(*canvas);
    UISpace parent = object.parent() ? SpaceOf(*object.parent()) : UISpace{};
    const RectTransform* rect = object.GetComponent<RectTransform>();
    return rect ? ChildSpace(parent, *rect) : parent;
}

}  // namespace engine
