#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ui/ui_rect.h"

namespace engine {

// Placement of a UI element inside its parent's rectangle. Anchors and pivot are fractions of
// the parent's and the element's own rectangle; positions and sizes are in the parent's units
// (canvas units at the top). The anchored position is the object's local position (x, y), so
// local moves and anchored moves are one and the same; the scale is the object's local scale.
// Rotation is not applied.
class RectTransform : public ComponentOf<RectTransform> {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};  // size beyond the span of the anchors

    // The pivot's offset from the point the anchors give.
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    // Where the element lies on the current screen, through its parents up to the canvas;
    // an empty rectangle at the origin outside any canvas.
    UIRect ScreenRect() const;

    void Load(const TemplateReader& values) override;
};

}  // namespace engine
