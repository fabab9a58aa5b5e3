/*
 * Fills an image's fields from template values; the image draws nothing itself, as the UI drawing
 * walk hands it with its rectangle and alpha to a callback.
 */
#include "engine/ui/image.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"
#include "engine/visual/read_enabled.h"

namespace engine {

void Image::Load(const TemplateReader& values) {
    ReadEnabled(*this, values);
    values.Read("sprite", sprite);
    values.Read("color", color);
    values.Read("isRaycastTarget", isRaycastTarget);
    values.Read("fillAmount", fillAmount);
    values.Read("isPreservingAspect", isPreservingAspect);
}

}  // namespace engine

SPINDREL_REGISTER_COMPONENT(engine::Image)
