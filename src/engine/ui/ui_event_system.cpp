/*
 * Finds what lies under the pointer, sends presses to it and holds the focused input field.
 * DispatchPointer gets its target from PressTargetAt, which takes the topmost hit and climbs to
 * the nearest selectable. Focus calls run both ways: InputField::Focus calls SetFocused, which may
 * blur the previous field, and that field calls back into ReleaseFocus.
 */
#include "engine/ui/ui_event_system.h"

#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_walk.h"
#include "engine/world.h"

namespace engine {
namespace {

bool CatchesPresses(const GameObject& object) {
    for (const auto& component : object.components()) {
        if (!component->isActiveAndEnabled()) continue;
        // Interactable or not, so a locked control still covers what lies below it.
        if (dynamic_cast<const Selectable*>(component.get())) return true;
        auto* image = dynamic_cast<const Image*>(component.get());
        if (image && image->isRaycastTarget) return true;
    }
    return false;
}

bool IsHitAt(const UINode& node, Vec2 point) {
    return node.group.isBlockingRaycasts && node.rect.Contains(point) &&
           node.clip.Contains(point) && CatchesPresses(node.object);
}

Selectable* EnabledSelectableOn(const GameObject& object) {
    for (const auto& component : object.components()) {
        auto* selectable = dynamic_cast<Selectable*>(component.get());
        if (selectable && selectable->isActiveAndEnabled()) return selectable;
    }
    return nullptr;
}

// The nearest selectable from `object` up to the canvas it belongs to.
Selectable* SelectableAbove(GameObject& object, const GameObject& canvasObject) {
    for (GameObject* at = &object; at; at = at->parent()) {
        if (Selectable* selectable = EnabledSelectableOn(*at)) return selectable;
        // Checked after the canvas object itself, so a selectable there still counts, while a
        // press on a nested canvas does not reach controls of the one around it.
        if (at == &canvasObject) break;
    }
    return nullptr;
}

}  // namespace

void UIEventSystem::DispatchPointer(World& world, const InputState& input) {
    if (!input.wentDown()) return;
    Selectable* target = PressTargetAt(world, input.position());
    InputField* focused = focused_.Get();
    // Pressing the focused field again keeps its edit going; pressing nothing gives a null target
    // and so ends it.
    if (focused && focused != target) focused->Blur();
    // Ending the edit may have closed the panel the target sits on.
    if (!target || !target->IsPressable()) return;
    ++pressCount_;
    target->OnPointerDown();
}

bool UIEventSystem::IsPointerOverUI(Vec2 point) {
    return ObjectAt(point) != nullptr;
}

GameObject* UIEventSystem::ObjectAt(Vec2 point) {
    World* world = World::Current();
    return world ? world->ui().TopmostAt(*world, point).object : nullptr;
}

InputField* UIEventSystem::focusedField() const {
    return focused_.Get();
}

void UIEventSystem::SetFocused(InputField* field) {
    InputField* previous = focused_.Get();
    // Stored before the old field is blurred. That blur calls ReleaseFocus, which clears the focus
    // only if it still belongs to the old field, so the new one stays.
    focused_ = field;
    if (previous && previous != field) previous->Blur();
}

void UIEventSystem::ReleaseFocus(const InputField& field) {
    if (focused_.Get() == &field) focused_ = nullptr;
}

UIEventSystem::Hit UIEventSystem::TopmostAt(World& world, Vec2 point) {
    // Taken out while in use, so that a nested test (from a listener) cannot clear it.
    std::vector<Canvas*> canvases = std::move(canvases_);
    CollectCanvases(world, canvases);
    Hit hit;
    for (Canvas* canvas : canvases) {
        WalkCanvas(*canvas, [&](const UINode& node) {
            // The walk goes in draw order and later hits replace earlier ones, so the last one
            // left is the topmost.
            if (IsHitAt(node, point)) hit = {&node.object, canvas};
        });
    }
    canvases_ = std::move(canvases);
    return hit;
}

Selectable* UIEventSystem::PressTargetAt(World& world, Vec2 point) {
    Hit hit = TopmostAt(world, point);
    if (!hit.object) return nullptr;
    Selectable* target = SelectableAbove(*hit.object, hit.canvas->gameObject());
    // A nearest selectable that cannot be pressed swallows the press; it is not passed on to one
    // further up.
    return target && target->IsPressable() ? target : nullptr;
}

}  // namespace engine
