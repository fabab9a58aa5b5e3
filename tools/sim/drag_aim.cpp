#include "sim/targets.h"

namespace sim {

// The finger sits on the gear for now; the gear board puts its control-mode offset here.
engine::Vec2 AimDrop(engine::World& /*world*/, engine::Vec2 drop) {
    return drop;
}

}  // namespace sim
