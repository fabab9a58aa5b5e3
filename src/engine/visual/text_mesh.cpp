/*
 * Copies a text's string, colour, line height and upright flag from template values, and registers
 * the type as a component.
 */
#include "engine/visual/text_mesh.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"

namespace engine {

void TextMesh::Load(const TemplateReader& values) {
    values.Read("text", text);
    values.Read("color", color);
    values.Read("fontSize", fontSize);
    values.Read("isUpright", isUpright);
}

}  // namespace engine

SPINDREL_REGISTER_COMPONENT(engine::TextMesh)
