/*
 * Loads the holder of a waiting slot from template data and tells whether that slot is free.
 */
#include "board/gear_place.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"

namespace Spindrel {

void GearPlace::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<GearPlace>;
    static constexpr engine::Field<GearPlace> kFields[] = {
        F::Value<&GearPlace::gearParent>("gearParent"),
    };
    engine::LoadFields(values, *this, kFields);
}

bool GearPlace::CheckIsEmpty() const {
    // Any child fills the slot, not just a gear, and a missing holder reads as not empty.
    const engine::GameObject* holder = gearParent.Get();
    return holder && holder->childCount() == 0;
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::GearPlace)
