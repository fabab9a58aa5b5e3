#include "ui/kit/rcanvas.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/game_object.h"

namespace Spindrel::UI {

void RCanvas::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<RCanvas>;
    static constexpr engine::Field<RCanvas> kFields[] = {
        F::Value<&RCanvas::isEditMode>("isEditMode"),
    };
    engine::LoadFields(values, *this, kFields);
}

void RCanvas::Awake() {
    myCanvas = gameObject().GetComponentInParent<engine::Canvas>();
    if (const engine::Canvas* canvas = myCanvas.Get()) canvasSize = canvas->Size();
}

}  // namespace Spindrel::UI

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::RCanvas)
