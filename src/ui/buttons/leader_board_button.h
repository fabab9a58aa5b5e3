#pragma once

#include "engine/component.h"

namespace Spindrel::UI {

// Opens the leaderboard, or closes it when it is open (the rank button and the board's close
// button alike).
class LeaderBoardButton : public engine::ComponentOf<LeaderBoardButton> {
public:
    void Awake() override;

private:
    void OnPress();
};

}  // namespace Spindrel::UI
