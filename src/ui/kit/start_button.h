#pragma once

#include "core/ui_button.h"
#include "engine/routine.h"

namespace Spindrel::UI {

// The start screen's button: the first press makes play possible a quarter of a second later
// and opens the panel "Gameplay"; every later press does nothing.
class StartButton : public engine::ComponentOf<StartButton, Core::UI::UIButton> {
public:
    static constexpr float kStartDelay = 0.25f;  // s

    bool isClicked = false;

protected:
    void DoAction() override;

private:
    engine::Routine StartLater();
};

}  // namespace Spindrel::UI
