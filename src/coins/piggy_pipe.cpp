#include "coins/piggy_pipe.h"

#include "engine/assets/component_registry.h"

SPINDREL_REGISTER_COMPONENT(Spindrel::PiggyPipe)
