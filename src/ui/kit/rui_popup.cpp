/*
 * Fills a static map, keyed by id, with the pop-ups found below its object, so that Get can look
 * one up without an instance.
 */
#include "ui/kit/rui_popup.h"

#include <vector>

#include "engine/assets/component_registry.h"
#include "engine/game_object.h"
#include "engine/log.h"

namespace Spindrel::UI {

void RUIPopup::Awake() {
    m = this;
}

void RUIPopup::Start() {
    std::vector<RUIPopupChild*> popups;
    gameObject().GetComponentsInChildren(popups, true);
    popupList.clear();  // those of an earlier scene are gone
    for (RUIPopupChild* popup : popups) {
        popup->ShotDown();
        // emplace keeps the entry already there, so of two pop-ups with the same id the first one
        // found stays reachable, and the second is shut down and logged but not stored.
        if (!popupList.emplace(popup->Id, popup).second) {
            engine::LogError("RUIPopup: a second pop-up has the id '" + popup->Id + "'");
        }
    }
}

RUIPopupChild* RUIPopup::Get(std::string_view panelId) {
    auto found = popupList.find(panelId);
    return found == popupList.end() ? nullptr : found->second.Get();
}

}  // namespace Spindrel::UI

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::RUIPopup)
