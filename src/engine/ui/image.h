#pragma once

#include <string>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// A picture, or a plain rectangle of its colour, filling the element's rectangle.
class Image : public ComponentOf<Image> {
public:
    std::string sprite;  // picture name; empty draws the colour alone
    Color color;
    bool isRaycastTarget = true;      // catches presses, so it blocks what lies below
    float fillAmount = 1;             // share drawn, from the left, 0..1
    bool isPreservingAspect = false;  // fits the picture inside the rectangle unstretched

    void Load(const TemplateReader& values) override;
};

}  // namespace engine
