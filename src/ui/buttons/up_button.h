#pragma once

#include <cstdint>

#include "engine/component.h"
#include "engine/routine.h"

namespace Spindrel::UI {

// The button that opens and closes the upgrade menu. Left alone, it shakes every few minutes
// to be noticed; each press starts that wait again.
class UpButton : public engine::ComponentOf<UpButton> {
public:
    engine::RoutineHandle _lastRoutine;
    int32_t strength = 0;    // of the shake, in the element's units
    int32_t vibrato = 0;     // swings per second
    int32_t randomness = 0;  // degrees

    // Template values: "strength", "vibrato", "randomness".
    void Load(const engine::TemplateReader& values) override;
    void Awake() override;
    void Start() override;
    // A button shown again shakes again: hiding it ended the timer.
    void OnEnable() override;

    // The shake timer: the wait, the shake, for as long as the button lives.
    engine::Routine Shake();

private:
    void OnPress();
    void RestartShake();

    bool _isStarted = false;
};

}  // namespace Spindrel::UI
