#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {

class TemplateReader;

// A named colour; the front end picks its look by name. The texture offset scrolls the
// surface of the "_BaseMap" slot.
struct Material {
    std::string name;
    Color color;
    Vec2 textureOffset;
    friend bool operator==(const Material&, const Material&) = default;
};

// A material record {"name", "color", "textureOffset"}, or a list of them; `out` is left as it
// is when the key is absent, like every template read.
void ReadMaterial(const TemplateReader& values, std::string_view key, Material& out);
void ReadMaterials(const TemplateReader& values, std::string_view key, std::vector<Material>& out);

}  // namespace engine
