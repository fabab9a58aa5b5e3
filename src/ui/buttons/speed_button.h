#pragma once

#include "ui/buttons/upgrade_button.h"

namespace Spindrel::UI {

// The gear-speed upgrade of the upgrade menu.
class SpeedButton : public engine::ComponentOf<SpeedButton, UpgradeButton> {
protected:
    const UpgradeButtonKind& Kind() const override { return kSpeedButton; }
};

}  // namespace Spindrel::UI
