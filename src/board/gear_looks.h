#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/field.h"
#include "engine/visual/material.h"

namespace Spindrel {

// What a gear of one level looks like: the mesh shape and the materials by submesh.
struct GearLook {
    std::string mesh;
    std::vector<engine::Material> materials;
    friend bool operator==(const GearLook&, const GearLook&) = default;
};

// The gear looks of levels 1 to 30 as template data: one shape per ten levels and one, two or
// three materials per level.
struct GearLooks {
    static constexpr int kLastLevel = 30;

    std::string until10Mesh;
    std::string until20Mesh;
    std::string until30Mesh;
    std::vector<engine::Material> levelMaterials;    // one per level 1 to 10
    std::vector<engine::Material> until20Materials;  // two per level 11 to 20
    std::vector<engine::Material> until30Materials;  // three per level 21 to 30

    // The six template values of the looks.
    static std::span<const engine::Field<GearLooks>> LookFields();
    // The look of `level`; none outside 1 to 30 or when its table is too short. Levels 21 to 30
    // hand their triple to the submeshes as third, first, second.
    std::optional<GearLook> LookOf(int level) const;
};

}  // namespace Spindrel
