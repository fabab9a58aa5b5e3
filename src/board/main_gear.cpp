#include "board/main_gear.h"

#include "engine/assets/component_registry.h"

SPINDREL_REGISTER_COMPONENT(Spindrel::MainGear)
