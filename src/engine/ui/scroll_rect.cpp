#include "engine/ui/scroll_rect.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void ScrollRect::Load(const TemplateReader& values) {
    values.Read("content", content);
}

}  // namespace engine

SPINDREL_REGISTER_COMPONENT(engine::ScrollRect)
