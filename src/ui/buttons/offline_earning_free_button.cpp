/*
 * Registers the component; its behaviour comes from the upgrade button base and its kind.
 */
#include "ui/buttons/offline_earning_free_button.h"

#include "engine/assets/component_registry.h"

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::OfflineEarningFreeButton)
