#pragma once

#include "ui/buttons/upgrade_button.h"

namespace Spindrel::UI {

// The income upgrade of the upgrade menu.
class IncomeButton : public engine::ComponentOf<IncomeButton, UpgradeButton> {
protected:
    const UpgradeButtonKind& Kind() const override { return kIncomeButton; }
};

}  // namespace Spindrel::UI
