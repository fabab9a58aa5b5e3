/*
 * Turns a gear level into a mesh and its submesh materials. A constant table of tiers holds member
 * pointers, so the same lookup works for each tier and on whichever GearLooks it is called.
 * LookFields describes the template values that fill those members.
 */
#include "board/gear_looks.h"

#include <span>

#include "engine/assets/fields.h"

namespace Spindrel {
namespace {

struct Tier {
    int firstLevel;
    const std::string GearLooks::*mesh;
    const std::vector<engine::Material> GearLooks::*table;
    std::span<const int> order;  // where each submesh's material sits in the level's run
};

constexpr int kSingle[] = {0};
constexpr int kPair[] = {0, 1};
constexpr int kTriple[] = {2, 0, 1};
constexpr int kLevelsPerTier = 10;

// Rows must stay in level order, ten levels each, because LookOf finds its row by division. The
// length of the order is also the number of materials a level takes.
const Tier kTiers[] = {
    {1, &GearLooks::until10Mesh, &GearLooks::levelMaterials, kSingle},
    {11, &GearLooks::until20Mesh, &GearLooks::until20Materials, kPair},
    {21, &GearLooks::until30Mesh, &GearLooks::until30Materials, kTriple},
};

}  // namespace

std::span<const engine::Field<GearLooks>> GearLooks::LookFields() {
    using F = engine::Fields<GearLooks>;
    static constexpr engine::Field<GearLooks> kFields[] = {
        F::Value<&GearLooks::until10Mesh>("until10Mesh"),
        F::Value<&GearLooks::until20Mesh>("until20Mesh"),
        F::Value<&GearLooks::until30Mesh>("until30Mesh"),
        F::With<&GearLooks::levelMaterials, engine::ReadMaterials>("levelMaterials"),
        F::With<&GearLooks::until20Materials, engine::ReadMaterials>("until20Materials"),
        F::With<&GearLooks::until30Materials, engine::ReadMaterials>("until30Materials"),
    };
    return kFields;
}

std::optional<GearLook> GearLooks::LookOf(int level) const {
    if (level < 1 || level > kLastLevel) return std::nullopt;
    // Level 10 gives 9 / 10 = row 0, level 11 gives row 1 and level 30 gives row 2.
    const Tier& tier = kTiers[(level - 1) / kLevelsPerTier];
    const std::vector<engine::Material>& table = this->*tier.table;
    // Level 22 starts at (22 - 21) * 3 = 3, so its submeshes take entries 5, 3 and 4.
    const std::size_t run = static_cast<std::size_t>(level - tier.firstLevel) * tier.order.size();
    GearLook look{this->*tier.mesh, {}};
    for (int offset : tier.order) {
        const std::size_t at = run + static_cast<std::size_t>(offset);
        if (at >= table.size()) return std::nullopt;
        look.materials.push_back(table[at]);
    }
    return look;
}

}  // namespace Spindrel
