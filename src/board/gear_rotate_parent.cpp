#include "board/gear_rotate_parent.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"

namespace Spindrel {

void GearRotateParent::Load(const engine::TemplateReader& values) {
    values.RequireKnownKeys({"type", "enabled", "isLocked", "isTutorialPlace"});
    values.Read("isLocked", isLocked);
    values.Read("isTutorialPlace", isTutorialPlace);
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::GearRotateParent)
