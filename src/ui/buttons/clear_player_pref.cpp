/*
 * Restarts the level through the level manager on a press; without a level manager the press does
 * nothing.
 */
#include "ui/buttons/clear_player_pref.h"

#include "engine/assets/component_registry.h"
#include "game/level_manager.h"

namespace Spindrel::UI {

void ClearPlayerPref::DoAction() {
    if (Managers::LevelManager* levelManager = Managers::LevelManager::Instance()) {
        levelManager->RestartLevel();
    }
}

}  // namespace Spindrel::UI

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::ClearPlayerPref)
