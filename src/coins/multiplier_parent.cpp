#include "coins/multiplier_parent.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"

namespace Spindrel {

void MultiplierParent::Load(const engine::TemplateReader& values) {
    values.Read("isNotLock", isNotLock);
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::MultiplierParent)
