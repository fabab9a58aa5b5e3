#pragma once

#include "engine/component.h"

namespace Spindrel {

// On the holder of every slot, in which the slot's gear sits.
class GearRotateParent : public engine::ComponentOf<GearRotateParent> {
public:
    bool isLocked = false;         // the slot belongs to a closed area and refuses gears
    bool isTutorialPlace = false;  // the slot the tutorial points at

    void Load(const engine::TemplateReader& values) override;
};

}  // namespace Spindrel
