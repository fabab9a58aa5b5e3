/*
 * Registers the two waiting-screen markers as components; they have no behaviour.
 */
#include "ui/kit/rui_waiting.h"

#include "engine/assets/component_registry.h"

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::RUIWaiting)
SPINDREL_REGISTER_COMPONENT(Spindrel::UI::RUIWaitingChild)
