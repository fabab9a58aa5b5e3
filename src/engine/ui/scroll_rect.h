#pragma once

#include "engine/component.h"
#include "engine/object.h"

namespace engine {

class RectTransform;

// A view onto a larger content: its rectangle clips everything below it, for drawing and for
// presses alike. The content is moved by its anchored position.
class ScrollRect : public ComponentOf<ScrollRect> {
public:
    Handle<RectTransform> content;

    void Load(const TemplateReader& values) override;
};

}  // namespace engine
