#pragma once

#include <string>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// Text placed in the world on a board object.
class TextMesh : public ComponentOf<TextMesh> {
public:
    std::string text;
    Color color;
    float fontSize = 1;      // height of a line in world units
    bool isUpright = false;  // drawn facing the camera whatever the object's rotation

    void Load(const TemplateReader& values) override;
};

}  // namespace engine
