#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"

namespace engine {

class RectTransform;

// A view onto a larger content: its rectangle clips everything below it, for drawing and for
// presses alike. The content is moved by its anchored position, vertically: by the mouse wheel
// over the view, and by dragging the pointer from a press on the view. At the end of every frame
// the content is kept from leaving a gap at the view's top or bottom (a content shorter than
// the view keeps to its top), wherever it was moved from.
class ScrollRect : public ComponentOf<ScrollRect> {
public:
    Handle<RectTransform> content;
    float scrollSensitivity = 20;  // content units per wheel notch

    void Update() override;
    void LateUpdate() override { ClampContent(); }
    void OnDisable() override { isDragging_ = false; }
    void Load(const TemplateReader& values) override;

    // Moves the content up by `units` of its parent (showing what lies further down), within
    // its bounds.
    void ScrollBy(float units);
    void ClampContent();
    bool isDragging() const { return isDragging_; }

private:
    // Whether a press at `point` would land on this view or something inside it.
    bool IsOver(Vec2 point) const;
    // Screen pixels per unit of the content's parent, vertically.
    float PixelsPerUnit() const;

    bool isDragging_ = false;
    float dragStartPointer_ = 0;  // pixels
    float dragStartContent_ = 0;  // units
};

}  // namespace engine
