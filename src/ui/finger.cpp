#include "ui/finger.h"

#include "engine/assets/component_registry.h"

SPINDREL_REGISTER_COMPONENT(Spindrel::Finger)
