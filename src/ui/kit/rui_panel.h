#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/object.h"
#include "ui/kit/rui_panel_child.h"

namespace Spindrel::UI {

// The registry of the panels below it (one in the scene). On its first frame it opens the
// start panel and shuts the others down; from then on at most one panel is active, and opening
// another closes it first.
//
// Template values: "startPanel" (id of the panel shown first), "isLoading" (unused by the game).
class RUIPanel : public engine::ComponentOf<RUIPanel> {
public:
    static inline engine::Handle<RUIPanel> instance;

    std::map<std::string, engine::Handle<RUIPanelChild>, std::less<>> panelList;
    engine::Handle<RUIPanelChild> activePanel;  // the panel opened last
    std::string startPanel;
    bool isLoading = false;

    void Load(const engine::TemplateReader& values) override;
    void Awake() override;
    void Start() override;

    // Closes the active panel unless it has this id, then opens the panel of this id; null,
    // after that close, for an id no panel has.
    static RUIPanelChild* Open(std::string_view panelId);
    // Closes the active panel if it has this id and returns it; null otherwise. Without an
    // active panel it logs "Active Panel Not found".
    static RUIPanelChild* Close(std::string_view panelId);
    static RUIPanelChild* Get(std::string_view panelId);
};

}  // namespace Spindrel::UI
