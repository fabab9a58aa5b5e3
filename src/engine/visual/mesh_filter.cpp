/*
 * Reads the shape name from a template, keeping the present one when the key is absent, and
 * registers the component.
 */
#include "engine/visual/mesh_filter.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"

namespace engine {

void MeshFilter::Load(const TemplateReader& values) {
    values.Read("shape", shape);
}

}  // namespace engine

SPINDREL_REGISTER_COMPONENT(engine::MeshFilter)
