#include "ui/kit/rui_fix.h"

#include <algorithm>

#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/game_object.h"

namespace Spindrel::UI {

void RUIFix::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<RUIFix>;
    static constexpr engine::Field<RUIFix> kFields[] = {
        F::Value<&RUIFix::fixPanelId>("fixPanelId"),
        F::Value<&RUIFix::panelIDs>("panelIDs"),
    };
    engine::LoadFields(values, *this, kFields);
}

void RUIFix::Awake() {
    myCanvasGroup = GetComponent<engine::CanvasGroup>();
    if (!myCanvasGroup) myCanvasGroup = gameObject().AddComponent<engine::CanvasGroup>();
}

bool RUIFix::ShotDown(std::string_view panelID) {
    const bool isShown = std::ranges::find(panelIDs, panelID) != panelIDs.end();
    if (engine::CanvasGroup* group = myCanvasGroup.Get()) {
        group->alpha = isShown ? 1.0f : 0.0f;
        group->isInteractable = isShown;
        group->isBlockingRaycasts = isShown;
    }
    return isShown;
}

}  // namespace Spindrel::UI

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::RUIFix)
