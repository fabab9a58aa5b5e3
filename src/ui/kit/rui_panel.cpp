#include "ui/kit/rui_panel.h"

#include <vector>

#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/game_object.h"
#include "engine/log.h"

namespace Spindrel::UI {

void RUIPanel::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<RUIPanel>;
    static constexpr engine::Field<RUIPanel> kFields[] = {
        F::Value<&RUIPanel::startPanel>("startPanel"),
        F::Value<&RUIPanel::isLoading>("isLoading"),
    };
    engine::LoadFields(values, *this, kFields);
}

void RUIPanel::Awake() {
    instance = this;
}

void RUIPanel::Start() {
    std::vector<RUIPanelChild*> panels;
    gameObject().GetComponentsInChildren(panels, true);
    panelList.clear();
    for (RUIPanelChild* panel : panels) {
        if (!panelList.emplace(panel->Id, panel).second) {
            engine::LogError("RUIPanel: a second panel has the id '" + panel->Id + "'");
        }
    }
    RUIPanelChild* first = Get(startPanel);
    for (RUIPanelChild* panel : panels) {
        if (panel != first) panel->ShotDown();
    }
    if (first) first->Open(0);
}

RUIPanelChild* RUIPanel::Open(std::string_view panelId) {
    RUIPanel* registry = instance.Get();
    if (!registry) return nullptr;
    if (RUIPanelChild* active = registry->activePanel.Get(); active && active->Id != panelId) {
        active->Close();
    }
    RUIPanelChild* panel = Get(panelId);
    if (panel) panel->Open(0);
    return panel;
}

RUIPanelChild* RUIPanel::Close(std::string_view panelId) {
    RUIPanel* registry = instance.Get();
    RUIPanelChild* active = registry ? registry->activePanel.Get() : nullptr;
    if (!active) {
        engine::LogError("Active Panel Not found");
        return nullptr;
    }
    if (active->Id != panelId) return nullptr;
    active->Close();
    return active;
}

RUIPanelChild* RUIPanel::Get(std::string_view panelId) {
    RUIPanel* registry = instance.Get();
    if (!registry) return nullptr;
    auto found = registry->panelList.find(panelId);
    return found == registry->panelList.end() ? nullptr : found->second.Get();
}

}  // namespace Spindrel::UI

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::RUIPanel)
