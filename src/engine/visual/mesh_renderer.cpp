/*
 * Gives access to the first material of a mesh and loads the renderer's settings from a template.
 * Writers go through FirstMaterial, which adds a material to an empty list, while readers go
 * through material(), which leaves the list alone. Both texture offset calls first check the slot
 * name with IsKnownSlot.
 */
#include "engine/visual/mesh_renderer.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/visual/read_enabled.h"

namespace engine {

const Material& MeshRenderer::material() const {
    // Static, so the reference returned for an empty list stays valid after the call.
    static const Material none;
    return materials.empty() ? none : materials.front();
}

void MeshRenderer::SetMaterial(const Material& value) {
    FirstMaterial() = value;
}

Material& MeshRenderer::FirstMaterial() {
    if (materials.empty()) materials.emplace_back();
    return materials.front();
}

bool MeshRenderer::IsKnownSlot(std::string_view slot) const {
    if (slot == kBaseMap) return true;
    LogError("MeshRenderer on '" + gameObject().Path() + "': no texture slot '" +
             std::string(slot) + "'");
    return false;
}

void MeshRenderer::SetTextureOffset(std::string_view slot, Vec2 offset) {
    // An unknown slot is logged before FirstMaterial is reached, so it adds no material to an
    // empty list.
    if (IsKnownSlot(slot)) FirstMaterial().textureOffset = offset;
}

Vec2 MeshRenderer::GetTextureOffset(std::string_view slot) const {
    return IsKnownSlot(slot) ? material().textureOffset : Vec2{};
}

void MeshRenderer::Load(const TemplateReader& values) {
    ReadEnabled(*this, values);
    values.Read("meshKind", meshKind);
    ReadMaterials(values, "materials", materials);
    values.Read("castShadows", castShadows);
}

}  // namespace engine

SPINDREL_REGISTER_COMPONENT(engine::MeshRenderer)
