#include "game/level_manager.h"
#include "ui/kit/rui_master.h"

namespace Spindrel::UI {

void RUIMaster::HoldMenu(bool isHeld) {
    if (isHeld) {
        Managers::LevelManager::OpenPanel(gameObject());
    } else {
        Managers::LevelManager::ClosePanel(gameObject());
    }
}

}  // namespace Spindrel::UI
