#include "ui/kit/rui_panel_child.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "ui/kit/rui_fix_panel.h"
#include "ui/kit/rui_panel.h"

namespace Spindrel::UI {

void RUIPanelChild::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<RUIPanelChild>;
    static constexpr engine::Field<RUIPanelChild> kFields[] = {
        F::Value<&RUIPanelChild::backId>("backId"),
    };
    engine::RequireFieldKeys(values, ElementFields(), kFields);
    engine::ReadFields(values, *this, ElementFields());
    engine::ReadFields(values, *this, kFields);
}

void RUIPanelChild::Open(float closeTime) {
    if (RUIPanel* registry = RUIPanel::instance.Get()) registry->activePanel = this;
    RUIMaster::Open(closeTime);
}

void RUIPanelChild::AnimationBegin() {
    RUIMaster::AnimationBegin();
    RUIFixPanel::FixOpen(Id);
}

}  // namespace Spindrel::UI

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::RUIPanelChild)
