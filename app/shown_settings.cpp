#include "app/shown_settings.h"

#include "engine/world.h"
#include "game/level_manager.h"

namespace app {

ShownSettings ReadSettings(const engine::World& world) {
    // Looked up, not asked for through Instance(), which would make one in the splash scene.
    const auto* levelManager = world.FindObjectOfType<Spindrel::Managers::LevelManager>();
    if (!levelManager) return {};
    return {levelManager->isAudio, levelManager->language};
}

}  // namespace app
