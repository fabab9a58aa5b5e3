#pragma once

#include "engine/component.h"

namespace Spindrel {

// A part of the board that widens it when bought.
class ExpandArea : public engine::ComponentOf<ExpandArea> {
public:
    // Opens the area without charging for it.
    void Unlock() {}
    // The player tapped the area on the board.
    void Click() {}
};

}  // namespace Spindrel
