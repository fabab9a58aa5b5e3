/*
 * Scrolls content vertically inside a view. Drags, wheel steps and the clamp at the end of the
 * frame all pass through ScrollBy, which compares the screen rectangles of view and content and
 * lets AllowedMove cut the move. ClampContent asks for a move of zero, so it shifts the content
 * only to close a gap.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>

#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_space.h"
#include "engine/world.h"

namespace engine {
namespace {

float Top(const UIRect& rect) {
    return rect.y + rect.h;
}

// How far up (pixels) the content may move from where it is: between the least that closes a
// gap at the view's top and the most that opens none at its bottom.
float AllowedMove(const UIRect& view, const UIRect& list, float wanted) {
    // With the view from 100 to 500 and the content from -200 to 500, least is 0 and most 300, so
    // a wish of 350 becomes 300. Shorter content, from 300 to 500, gives a most of -200; least
    // then wins, which also spares std::clamp crossed bounds.
    const float least = Top(view) - Top(list);
    const float most = view.y - list.y;
    return most < least ? least : std::clamp(wanted, least, most);
}

}  // namespace

void ScrollRect::Update() {
    World* world = World::Current();
    RectTransform* list = content.Get();
    if (!world || !list) return;
    const InputState& input = world->input();
    // Only the press must be over the view; the drag then lasts until release, wherever the
    // pointer goes.
    if (input.wentDown() && IsOver(input.position())) {
        isDragging_ = true;
        dragStartPointer_ = input.position().y;
        dragStartContent_ = list->anchoredPosition().y;
    }
    if (isDragging_ && !input.isDown()) isDragging_ = false;
    if (isDragging_) {
        // Measured from the press, not from the last frame, so clamping adds up no error. At 2
        // pixels per unit, a pointer 60 pixels higher puts the content 30 units above its start.
        const float moved = (input.position().y - dragStartPointer_) / PixelsPerUnit();
        list->SetAnchoredPosition({list->anchoredPosition().x, dragStartContent_ + moved});
        ClampContent();
    }
    if (input.scrollDelta() != 0 && IsOver(input.position())) {
        ScrollBy(-input.scrollDelta() * scrollSensitivity);
    }
}

void ScrollRect::ScrollBy(float units) {
    RectTransform* list = content.Get();
    const RectTransform* view = GetComponent<RectTransform>();
    if (!list || !view) return;
    // The rectangles are in pixels but the anchored position is in units, hence the conversion
    // there and back.
    const float pixels =
        AllowedMove(view->ScreenRect(), list->ScreenRect(), units * PixelsPerUnit());
    const Vec2 at = list->anchoredPosition();
    list->SetAnchoredPosition({at.x, at.y + pixels / PixelsPerUnit()});
}

void ScrollRect::ClampContent() {
    ScrollBy(0);
}

bool ScrollRect::IsOver(Vec2 point) const {
    // Climbs from the topmost object, so something drawn over the view from outside its subtree
    // keeps presses and the wheel from it.
    for (const GameObject* at = UIEventSystem::ObjectAt(point); at; at = at->parent()) {
        if (at == &gameObject()) return true;
    }
    return false;
}

float ScrollRect::PixelsPerUnit() const {
    const RectTransform* list = content.Get();
    const GameObject* parent = list ? list->gameObject().parent() : nullptr;
    const float scale = parent ? SpaceOf(*parent).scale.y : 1;
    // Callers divide by this, so a zero scale becomes 1.
    return scale != 0 ? scale : 1;
}

void ScrollRect::Load(const TemplateReader& values) {
    values.Read("content", content);
    values.Read("scrollSensitivity", scrollSensitivity);
}

}  // namespace engine

SPINDREL_REGISTER_COMPONENT(engine::ScrollRect)
