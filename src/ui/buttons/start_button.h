#pragma once

#include "engine/component.h"
#include "engine/routine.h"

namespace Spindrel::UI {

// The start screen's button: its first press makes the game playable after a short wait;
// later presses do nothing.
class StartButton : public engine::ComponentOf<StartButton> {
public:
    bool isClicked = false;

    void Awake() override;

private:
    void OnPress();
    engine::Routine StartPlay();
};

}  // namespace Spindrel::UI
