#include "ui/kit/rui_panel_child.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"
#include "ui/kit/rui_fix_panel.h"
#include "ui/kit/rui_panel.h"

namespace Spindrel::UI {

void RUIPanelChild::Load(const engine::TemplateReader& values) {
    values.RequireKnownKeys(
        {"type", "enabled", "Id", "animationType", "animationTime", "isMenu", "backId"});
    LoadElement(values);
    values.Read("backId", backId);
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
