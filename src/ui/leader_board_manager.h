#pragma once

#include "core/singleton.h"
#include "engine/routine.h"

namespace Spindrel::Managers {

// The player's standing among made-up rivals; the board itself comes with the leaderboard.
class LeaderBoardManager : public Core::Patterns::Creational::Singleton<LeaderBoardManager> {
public:
    engine::Routine UpdateLeaderBoard();
};

}  // namespace Spindrel::Managers
