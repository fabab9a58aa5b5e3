#include "game/splash_controller.h"

#include "config/ab_manager.h"
#include "engine/assets/component_registry.h"
#include "engine/log.h"
#include "engine/world.h"

namespace Spindrel {

void SplashController::Start() {
    StartCoroutine(OpenGameScene());
}

engine::Routine SplashController::OpenGameScene() {
    const Managers::ABManager* config = Managers::ABManager::instance.Get();
    if (!config) {
        engine::LogError("SplashController: the splash scene has no ABManager");
        co_return;
    }
    co_await engine::WaitForSeconds{config->splashWaitTime};
    // The remote holder survives scene loads, so it is still there after the wait.
    const bool isPiggy =
        Managers::ABManager::instance && Managers::ABManager::instance->isPiggyScene;
    engine::World::Current()->LoadScene(isPiggy ? "GameScenePiggy" : "GameSceneConveyor");
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::SplashController)
