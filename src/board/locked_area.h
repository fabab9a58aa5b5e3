#pragma once

#include "engine/component.h"

namespace Spindrel {

// A closed part of the board that opens when bought.
class LockedArea : public engine::ComponentOf<LockedArea> {
public:
    // Opens the area without charging for it.
    void Unlock() {}
    // The player tapped the area on the board.
    void Click() {}
};

}  // namespace Spindrel
