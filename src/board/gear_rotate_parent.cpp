/*
 * Fills the two slot flags from template data and does nothing more; the drop code reads
 * isTutorialPlace to advance the tutorial when a gear lands in the slot.
 */
#include "board/gear_rotate_parent.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"

namespace Spindrel {

void GearRotateParent::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<GearRotateParent>;
    static constexpr engine::Field<GearRotateParent> kFields[] = {
        F::Value<&GearRotateParent::isLocked>("isLocked"),
        F::Value<&GearRotateParent::isTutorialPlace>("isTutorialPlace"),
    };
    engine::LoadFields(values, *this, kFields);
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::GearRotateParent)
