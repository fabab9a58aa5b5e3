#pragma once

#include "engine/component.h"
#include "engine/routine.h"

namespace Spindrel {

// The splash scene's logic: wait, then load the game scene of the chosen variant.
class SplashController : public engine::ComponentOf<SplashController> {
public:
    void Start() override;

private:
    engine::Routine OpenGameScene();
};

}  // namespace Spindrel
