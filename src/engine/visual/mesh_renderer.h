#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/visual/material.h"

namespace engine {

// Draws a mesh of a named kind ("gear_a", "cube", "cylinder", "belt") with one material per
// submesh. A MeshFilter on the same object, when there is one, names the shape instead.
class MeshRenderer : public ComponentOf<MeshRenderer> {
public:
    static constexpr std::string_view kBaseMap = "_BaseMap";  // the one texture slot

    std::string meshKind;
    std::vector<Material> materials;  // by submesh
    bool castShadows = true;

    // The first material; a default one while the list is empty.
    const Material& material() const;
    // Replaces the first material, adding it to an empty list.
    void SetMaterial(const Material& value);

    // The offset of a texture slot of the first material; only kBaseMap exists.
    void SetTextureOffset(std::string_view slot, Vec2 offset);
    Vec2 GetTextureOffset(std::string_view slot) const;

    void Load(const TemplateReader& values) override;

private:
    Material& FirstMaterial();
    bool IsKnownSlot(std::string_view slot) const;
};

}  // namespace engine
