#pragma once

#include <string>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

enum class TextAlignment {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

// Text drawn inside the element's rectangle.
class Label : public ComponentOf<Label> {
public:
    std::string text;
    Color color;
    float fontSize = 36;  // line height in the element's units
    TextAlignment alignment = TextAlignment::Center;
    bool isBold = false;

    void Load(const TemplateReader& values) override;
};

}  // namespace engine
