#include "board/outside_gear.h"

#include <span>
#include <string>

#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"
#include "engine/game_object.h"
#include "engine/visual/mesh_filter.h"
#include "engine/visual/mesh_renderer.h"
#include "engine/visual/text_mesh.h"

namespace Spindrel {
namespace {

// The materials of `level` from a table holding `order.size()` entries per level from
// `firstLevel`, handed to the submeshes in `order`; empty when the table is too short.
std::vector<engine::Material> MaterialsOf(const std::vector<engine::Material>& table, int level,
                                          int firstLevel, std::span<const int> order) {
    const std::size_t base = static_cast<std::size_t>(level - firstLevel) * order.size();
    std::vector<engine::Material> picked;
    for (int offset : order) {
        const std::size_t at = base + static_cast<std::size_t>(offset);
        if (at >= table.size()) return {};
        picked.push_back(table[at]);
    }
    return picked;
}

}  // namespace

void OutsideGear::Load(const engine::TemplateReader& values) {
    values.RequireKnownKeys({"type", "enabled", "rotateTime", "isInGame", "level", "levelText",
                             "meshRenderer", "myMeshFilter", "levelMaterials", "until20Materials",
                             "until30Materials", "until10Mesh", "until20Mesh", "until30Mesh"});
    values.Read("rotateTime", rotateTime);
    values.Read("isInGame", isInGame);
    values.Read("level", level);
    values.Read("levelText", levelText);
    values.Read("meshRenderer", meshRenderer);
    values.Read("myMeshFilter", myMeshFilter);
    engine::ReadMaterials(values, "levelMaterials", levelMaterials);
    engine::ReadMaterials(values, "until20Materials", until20Materials);
    engine::ReadMaterials(values, "until30Materials", until30Materials);
    values.Read("until10Mesh", until10Mesh);
    values.Read("until20Mesh", until20Mesh);
    values.Read("until30Mesh", until30Mesh);
}

void OutsideGear::OnGetPool() {
    if (isInGame) FindIndex();
    currentRotateTime = rotateTime;
    if (levelText) {
        levelText->text = std::to_string(level);
        levelText->transform().SetRotation(engine::Quat::Identity());
    }
}

void OutsideGear::FindIndex() {
    const engine::GameObject* holder = gameObject().parent();
    const engine::GameObject* slot = holder ? holder->parent() : nullptr;
    const engine::GameObject* container = slot ? slot->parent() : nullptr;
    if (!container) return;
    for (std::size_t i = 0; i < container->childCount(); ++i) {
        if (container->GetChild(i) != slot) continue;
        index = static_cast<int>(i);
        return;
    }
}

void OutsideGear::AssignMaterial() {
    static constexpr int kSingle[] = {0};
    static constexpr int kPair[] = {0, 1};
    static constexpr int kTriple[] = {2, 0, 1};  // the third entry goes to the first submesh
    struct Looks {
        int firstLevel;
        const std::string& mesh;
        const std::vector<engine::Material>& table;
        std::span<const int> order;
    };
    if (level < 1 || level > 30) return;
    const Looks looks[] = {
        {1, until10Mesh, levelMaterials, kSingle},
        {11, until20Mesh, until20Materials, kPair},
        {21, until30Mesh, until30Materials, kTriple},
    };
    const Looks& look = looks[(level - 1) / 10];
    if (myMeshFilter) myMeshFilter->shape = look.mesh;
    std::vector<engine::Material> materials =
        MaterialsOf(look.table, level, look.firstLevel, look.order);
    if (meshRenderer && !materials.empty()) meshRenderer->materials = std::move(materials);
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::OutsideGear)
