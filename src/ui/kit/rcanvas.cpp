#include "ui/kit/rcanvas.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"
#include "engine/game_object.h"

namespace Spindrel::UI {

void RCanvas::Load(const engine::TemplateReader& values) {
    values.RequireKnownKeys({"type", "enabled", "isEditMode"});
    values.Read("isEditMode", isEditMode);
}

void RCanvas::Awake() {
    myCanvas = gameObject().GetComponentInParent<engine::Canvas>();
    if (const engine::Canvas* canvas = myCanvas.Get()) canvasSize = canvas->Size();
}

}  // namespace Spindrel::UI

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::RCanvas)
