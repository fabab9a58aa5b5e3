/*
 * Shows a loading bar for a configured time and then loads one of two game scenes. Start launches
 * a coroutine that does the waiting and loading, while Update fills the bar from its own count of
 * elapsed time. The two share only the configured wait, so the bar never decides when the scene
 * changes.
 */
#include "game/splash_controller.h"

#include <algorithm>

#include "config/ab_manager.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/log.h"
#include "engine/time.h"
#include "engine/world.h"

namespace Spindrel {

void SplashController::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<SplashController>;
    static constexpr engine::Field<SplashController> kFields[] = {
        F::Value<&SplashController::loadingBar>("loadingBar"),
    };
    engine::LoadFields(values, *this, kFields);
}

void SplashController::Start() {
    StartCoroutine(OpenGameScene());
}

void SplashController::Update() {
    const Managers::ABManager* config = Managers::ABManager::instance.Get();
    engine::Image* bar = loadingBar.Get();
    if (!config || !bar) return;
    _waited += engine::Time::deltaTime();
    // A wait of 0 or less shows a full bar and avoids dividing by zero. With a wait of 4, one
    // second gives 0.25.
    bar->fillAmount =
        config->splashWaitTime > 0 ? std::clamp(_waited / config->splashWaitTime, 0.0f, 1.0f) : 1;
}

engine::Routine SplashController::OpenGameScene() {
    const Managers::ABManager* config = Managers::ABManager::instance.Get();
    if (!config) {
        engine::LogError("SplashController: the splash scene has no ABManager");
        // Without the configuration no scene is loaded, so the splash scene stays up.
        co_return;
    }
    co_await engine::WaitForSeconds{config->splashWaitTime};
    // The remote holder survives scene loads, so it is still there after the wait.
    const bool isPiggy =
        Managers::ABManager::instance && Managers::ABManager::instance->isPiggyScene;
    // If the holder is gone after the wait, isPiggy is false and the conveyor scene is loaded.
    engine::World::Current()->LoadScene(isPiggy ? "GameScenePiggy" : "GameSceneConveyor");
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::SplashController)
