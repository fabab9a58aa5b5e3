#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/visual/material.h"

namespace engine {
class MeshRenderer;
class TextMesh;
}  // namespace engine

namespace Spindrel {

class GearRotateParent;
class OutsideGear;

// A place beside the waiting slots of one board (the spot's parent) where a dragged gear is
// sold, so that a board with no free place and nothing to merge can be played again. It lights
// up while that board is full or a held gear is over it, showing the gear's value then; it is
// hidden during the tutorial.
//
// Template values: "body" (the object that is shown, with the spot's collider), "look",
// "valueText", "caption", "availableMat", "idleMat".
class SellSpot : public engine::ComponentOf<SellSpot> {
public:
    engine::Handle<engine::GameObject> body;
    engine::Handle<engine::MeshRenderer> look;
    engine::Handle<engine::TextMesh> valueText;
    std::string caption;  // shown when no gear is over the spot
    engine::Material availableMat;
    engine::Material idleMat;

    void Load(const engine::TemplateReader& values) override;
    void Start() override;
    void Update() override;

    // Every open slot and waiting slot of the spot's board holds a gear.
    bool IsBoardFull() const;
    // The money a gear of `level` sells for: half the current gear price for each gear of the
    // highest level a purchase can give that it is worth.
    static double SellValue(int32_t level);
    // Takes the gear off the board, back to its pool, and pays its value.
    void Sell(OutsideGear& gear);

private:
    void ShowState(const OutsideGear* hovering);

    std::vector<GearRotateParent*> _holders;  // of the board's slots, found once
};

// The sell spot straight below a held gear, or null.
SellSpot* SellSpotUnder(OutsideGear& gear);

// The release of a gear over a sell spot outside the tutorial sells it; true when it did.
bool SellAtDrop(OutsideGear& gear);

}  // namespace Spindrel
