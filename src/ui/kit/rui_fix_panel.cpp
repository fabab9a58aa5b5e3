#include "ui/kit/rui_fix_panel.h"

#include <vector>

#include "engine/assets/component_registry.h"
#include "engine/game_object.h"
#include "engine/log.h"

namespace Spindrel::UI {

void RUIFixPanel::Start() {
    std::vector<RUIFix*> overlays;
    gameObject().GetComponentsInChildren(overlays, true);
    fixPanels.clear();  // those of an earlier scene are gone
    for (RUIFix* overlay : overlays) {
        if (!fixPanels.emplace(overlay->fixPanelId, overlay).second) {
            engine::LogError("RUIFixPanel: a second overlay has the id '" + overlay->fixPanelId +
                             "'");
        }
    }
    gameObject().SetSiblingIndex(0);
}

void RUIFixPanel::FixOpen(std::string_view activePanelId) {
    for (auto& [id, overlay] : fixPanels) {
        if (RUIFix* alive = overlay.Get()) alive->ShotDown(activePanelId);
    }
}

RUIFix* RUIFixPanel::Get(std::string_view id) {
    auto found = fixPanels.find(id);
    return found == fixPanels.end() ? nullptr : found->second.Get();
}

}  // namespace Spindrel::UI

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::RUIFixPanel)
