#pragma once

#include "core/ui_button.h"
#include "engine/component.h"

namespace Spindrel::UI {

// A debug button. Reloads the running scene; despite its name it clears no saved data.
class ClearPlayerPref : public engine::ComponentOf<ClearPlayerPref, Core::UI::UIButton> {
protected:
    void DoAction() override;
};

}  // namespace Spindrel::UI
