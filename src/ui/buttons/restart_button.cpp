/*
 * Hands the press to the level manager, which restarts the level; with no manager the press does
 * nothing.
 */
#include "ui/buttons/restart_button.h"

#include "engine/assets/component_registry.h"
#include "game/level_manager.h"

namespace Spindrel::UI {

void RestartButton::DoAction() {
    if (Managers::LevelManager* levelManager = Managers::LevelManager::Instance()) {
        levelManager->RestartLevel();
    }
}

}  // namespace Spindrel::UI

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::RestartButton)
