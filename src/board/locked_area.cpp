#include "board/locked_area.h"

#include "engine/assets/component_registry.h"

SPINDREL_REGISTER_COMPONENT(Spindrel::LockedArea)
