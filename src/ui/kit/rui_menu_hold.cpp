#include "game/level_manager.h"
#include "ui/kit/rui_master.h"

namespace Spindrel::UI {

void RUIMaster::HoldMenu(bool isHeld) {
    isHoldingMenu_ = isHeld;
    if (auto* levelManager = Managers::LevelManager::Instance()) levelManager->isInMenu = isHeld;
}

}  // namespace Spindrel::UI
