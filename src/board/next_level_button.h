#pragma once

#include "board/level_price_button.h"

namespace Spindrel {

// The next-level button of board 1: buys board 2 once, with the price in the wallet, and from
// then on moves the player there on every press.
class NextLevelButton : public engine::ComponentOf<NextLevelButton, LevelPriceButton> {
public:
    void Awake() override;
    // Shows the price; a board 2 bought before shows the bought look at once.
    void Start() override;

    // The bought look, taken once: pressable, no price, the caption centred and larger.
    void ShowBoughtLook();

private:
    void OnPress();
};

}  // namespace Spindrel
