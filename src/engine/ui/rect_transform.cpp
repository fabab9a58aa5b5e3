/*
 * Reads and writes the anchored position straight from the object's local position, so there is no
 * second copy to keep in step.
 */
#include "engine/ui/rect_transform.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"
#include "engine/transform.h"
#include "engine/ui/ui_space.h"

namespace engine {

Vec2 RectTransform::anchoredPosition() const {
    Vec3 local = transform().localPosition;
    return {local.x, local.y};
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    // A reference, so the writes reach the transform itself; z keeps its value.
    Vec3& local = transform().localPosition;
    local.x = position.x;
    local.y = position.y;
}

UIRect RectTransform::ScreenRect() const {
    return SpaceOf(gameObject()).Rect();
}

void RectTransform::Load(const TemplateReader& values) {
    values.Read("anchorMin", anchorMin);
    values.Read("anchorMax", anchorMax);
    values.Read("pivot", pivot);
    values.Read("sizeDelta", sizeDelta);
    // Starts from the current position, so a read that leaves the variable untouched moves
    // nothing.
    Vec2 position = anchoredPosition();
    values.Read("anchoredPosition", position);
    SetAnchoredPosition(position);
}

}  // namespace engine

SPINDREL_REGISTER_COMPONENT(engine::RectTransform)
