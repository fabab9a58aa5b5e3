#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/canvas_group.h"

namespace Spindrel::UI {

// A fixed overlay element shown only while one of its panels is the open one.
//
// Template values: "fixPanelId", "panelIDs" (the ids of the panels it shows with).
class RUIFix : public engine::ComponentOf<RUIFix> {
public:
    std::string fixPanelId;
    std::vector<std::string> panelIDs;
    engine::Handle<engine::CanvasGroup> myCanvasGroup;

    void Load(const engine::TemplateReader& values) override;
    void Awake() override;

    // Shows the overlay at once if `panelID` is one of its panels, else hides it at once;
    // returns whether it shows.
    bool ShotDown(std::string_view panelID);
};

}  // namespace Spindrel::UI
