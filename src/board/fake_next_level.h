#pragma once

#include "board/level_price_button.h"

namespace Spindrel {

// The teaser next-level button of board 2: shows a price and, whatever the wallet holds,
// answers every press with the shortage label. It opens nothing.
class FakeNextLevel : public engine::ComponentOf<FakeNextLevel, LevelPriceButton> {
public:
    void Awake() override;
    // Shows the remote teaser price.
    void Start() override;

private:
    void OnPress();
};

}  // namespace Spindrel
