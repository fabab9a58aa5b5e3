#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// A flat rectangle centred on the object, in its xy plane: filled, or an outline of the given
// thickness.
class RectangleShape : public ComponentOf<RectangleShape> {
public:
    float width = 1;  // world units
    float height = 1;
    Color color;
    float cornerRadius = 0;
    float thickness = 0;  // width of the outline; 0 fills the rectangle

    void Load(const TemplateReader& values) override;
};

}  // namespace engine
