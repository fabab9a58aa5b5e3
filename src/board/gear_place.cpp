#include "board/gear_place.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"

namespace Spindrel {

void GearPlace::Load(const engine::TemplateReader& values) {
    values.RequireKnownKeys({"type", "enabled", "gearParent"});
    values.Read("gearParent", gearParent);
}

bool GearPlace::CheckIsEmpty() const {
    const engine::GameObject* holder = gearParent.Get();
    return holder && holder->childCount() == 0;
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::GearPlace)
