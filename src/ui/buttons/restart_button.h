#pragma once

#include "core/ui_button.h"
#include "engine/component.h"

namespace Spindrel::UI {

// A debug button. Reloads the running scene.
class RestartButton : public engine::ComponentOf<RestartButton, Core::UI::UIButton> {
protected:
    void DoAction() override;
};

}  // namespace Spindrel::UI
