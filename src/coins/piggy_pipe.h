#pragma once

#include "engine/component.h"

namespace Spindrel {

// The pipe that fills the piggy banks of the piggy-bank level.
class PiggyPipe : public engine::ComponentOf<PiggyPipe> {};

}  // namespace Spindrel
