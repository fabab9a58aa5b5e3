#include "ui/haptic_manager.h"

#include "core/make_singleton.h"
#include "engine/assets/component_registry.h"
#include "game/level_manager.h"
#include "platform/services.h"

namespace Spindrel::Managers {

void HapticManager::Awake() {
    Core::Patterns::Creational::MakeSingleton(
        *this, Instance, Core::Patterns::Creational::DuplicatePolicy::DestroyComponent);
}

void HapticManager::PlayHaptic(HapticType type) {
    platform::HapticsService* haptics = platform::CurrentServices().haptics;
    if (!haptics) return;
    // The vibration setting is read from the level manager only when one exists, so that a
    // haptic requested outside a game scene does not create one.
    LevelManager* levelManager = engine::World::Current()
                                     ? engine::World::Current()->FindObjectOfType<LevelManager>()
                                     : nullptr;
    if (levelManager && !levelManager->isVibration) return;
    haptics->Play(static_cast<int>(type));
}

}  // namespace Spindrel::Managers

SPINDREL_REGISTER_COMPONENT(Spindrel::Managers::HapticManager)
