#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/visual/material.h"

namespace engine {
class MeshFilter;
class MeshRenderer;
class TextMesh;
}  // namespace engine

namespace Spindrel {

// One mergeable gear of the board, taken from the pool "outsideGear" and given back to it.
class OutsideGear : public engine::ComponentOf<OutsideGear> {
public:
    float rotateTime = 0;   // seconds of one turning step
    bool isInGame = false;  // recompute `index` each time the gear is taken from the pool
    int index = 0;          // sibling index of the holding slot inside its slot container
    int level = 1;
    engine::Handle<engine::TextMesh> levelText;
    engine::Handle<engine::MeshRenderer> meshRenderer;
    engine::Handle<engine::MeshFilter> myMeshFilter;
    std::vector<engine::Material> levelMaterials;    // one per level 1 to 10
    std::vector<engine::Material> until20Materials;  // two per level 11 to 20
    std::vector<engine::Material> until30Materials;  // three per level 21 to 30
    std::string until10Mesh;
    std::string until20Mesh;
    std::string until30Mesh;
    float currentRotateTime = 0;

    void Load(const engine::TemplateReader& values) override;

    // Prepares a gear just taken from the pool, already in its holder with its level set.
    void OnGetPool();
    // The position of the holding slot among the slot container's children; unchanged when
    // the gear is not held by a slot.
    void FindIndex();
    // Shape and materials for `level`; above 30 the looks stay as they are.
    void AssignMaterial();
};

}  // namespace Spindrel
