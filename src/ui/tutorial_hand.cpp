#include "ui/tutorial_hand.h"

#include "engine/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_space.h"

namespace Spindrel {
namespace {

engine::Vec2 Mul(engine::Vec2 a, engine::Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

}  // namespace

engine::Vec2 ScreenPixelOf(const engine::GameObject& object) {
    return engine::SpaceOf(object).origin;
}

// Undoes the placement of an element in its parent's frame: the anchors and pivot give a
// point of the parent's rectangle, the anchored position an offset from it in parent units.
engine::Vec3 LocalPositionAtPixel(const engine::GameObject& object, engine::Vec2 pixel) {
    engine::Vec3 local = object.transform().localPosition;
    const auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect) return local;
    const engine::UISpace parent =
        object.parent() ? engine::SpaceOf(*object.parent()) : engine::UISpace{};
    if (parent.scale.x == 0 || parent.scale.y == 0) return local;
    const engine::Vec2 reference =
        rect->anchorMin + Mul(rect->anchorMax - rect->anchorMin, rect->pivot);
    const engine::Vec2 corner = parent.origin - Mul(parent.pivot, parent.size);
    const engine::Vec2 offset = pixel - corner - Mul(parent.size, reference);
    local.x = offset.x / parent.scale.x;
    local.y = offset.y / parent.scale.y;
    return local;
}

}  // namespace Spindrel
