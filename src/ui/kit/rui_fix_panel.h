#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/object.h"
#include "ui/kit/rui_fix.h"

namespace Spindrel::UI {

// The registry of the fixed overlays below it. On its first frame it takes them in and moves
// itself first among its siblings, so that the overlays are drawn behind the panels.
class RUIFixPanel : public engine::ComponentOf<RUIFixPanel> {
public:
    static inline std::map<std::string, engine::Handle<RUIFix>, std::less<>> fixPanels;

    void Start() override;

    // Shows the overlays listed for this panel and hides every other one.
    static void FixOpen(std::string_view activePanelId);
    static RUIFix* Get(std::string_view id);
};

}  // namespace Spindrel::UI
