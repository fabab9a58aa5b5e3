#pragma once

#include "ui/buttons/upgrade_button.h"

namespace Spindrel::UI {

// The free twin of the gear-speed upgrade: an advert for a free level.
class SpeedFreeButton : public engine::ComponentOf<SpeedFreeButton, UpgradeButton> {
protected:
    const UpgradeButtonKind& Kind() const override { return kSpeedFreeButton; }
};

}  // namespace Spindrel::UI
