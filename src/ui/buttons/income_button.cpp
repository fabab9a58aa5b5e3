/*
 * Registers the income upgrade button as a component, with no further logic.
 */
#include "ui/buttons/income_button.h"

#include "engine/assets/component_registry.h"

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::IncomeButton)
