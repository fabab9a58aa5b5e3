#include "ui/leader_board_manager.h"

#include "engine/assets/component_registry.h"

namespace Spindrel::Managers {

engine::Routine LeaderBoardManager::UpdateLeaderBoard() {
    co_return;
}

}  // namespace Spindrel::Managers

SPINDREL_REGISTER_COMPONENT(Spindrel::Managers::LeaderBoardManager)
