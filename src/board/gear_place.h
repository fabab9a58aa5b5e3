#pragma once

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"

namespace Spindrel {

// A waiting slot, where bought gears appear.
class GearPlace : public engine::ComponentOf<GearPlace> {
public:
    engine::Handle<engine::GameObject> gearParent;  // the holder a waiting gear sits in

    void Load(const engine::TemplateReader& values) override;

    // Whether a gear can be put here: the holder exists and holds nothing.
    bool CheckIsEmpty() const;
};

}  // namespace Spindrel
