/*
 * Answers whether a control can be pressed now, and reads the template values that selectables
 * share.
 */
#include "engine/ui/selectable.h"

#include "engine/assets/template_reader.h"
#include "engine/ui/canvas_group.h"
#include "engine/visual/read_enabled.h"

namespace engine {

bool Selectable::IsPressable() const {
    // The group state comes last, as it walks up every ancestor.
    return isInteractable && isActiveAndEnabled() && GroupStateOf(gameObject()).isInteractable;
}

void Selectable::LoadSelectable(const TemplateReader& values) {
    ReadEnabled(*this, values);
    values.Read("isInteractable", isInteractable);
}

}  // namespace engine
