/*
 * Copies a rectangle's size, colour, corner radius and outline thickness from template values into
 * its fields, and registers the type as a component.
 */
#include "engine/visual/rectangle_shape.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"

namespace engine {

void RectangleShape::Load(const TemplateReader& values) {
    values.Read("width", width);
    values.Read("height", height);
    values.Read("color", color);
    values.Read("cornerRadius", cornerRadius);
    values.Read("thickness", thickness);
}

}  // namespace engine

SPINDREL_REGISTER_COMPONENT(engine::RectangleShape)
