/*
 * Copies a ring's radius, band thickness, colour and angles from template values, taking the
 * angles as radians without conversion, and registers the component.
 */
#include "engine/visual/ring_shape.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"

namespace engine {

void RingShape::Load(const TemplateReader& values) {
    values.Read("radius", radius);
    values.Read("thickness", thickness);
    values.Read("color", color);
    values.Read("angleRadiansStart", angleRadiansStart);
    values.Read("angleRadiansEnd", angleRadiansEnd);
}

}  // namespace engine

SPINDREL_REGISTER_COMPONENT(engine::RingShape)
