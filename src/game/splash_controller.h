#pragma once

#include "engine/component.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/ui/image.h"

namespace Spindrel {

// The splash scene's logic: wait, then load the game scene of the chosen variant. The loading
// bar, if the scene has one, fills over the wait.
class SplashController : public engine::ComponentOf<SplashController> {
public:
    engine::Handle<engine::Image> loadingBar;

    void Load(const engine::TemplateReader& values) override;
    void Start() override;
    void Update() override;

private:
    engine::Routine OpenGameScene();

    float _waited = 0;  // seconds of game time since the first frame
};

}  // namespace Spindrel
