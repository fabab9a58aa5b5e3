#pragma once

#include "ui/buttons/upgrade_button.h"

namespace Spindrel::UI {

// The free twin of the income upgrade: an advert for a free level.
class IncomeFreeButton : public engine::ComponentOf<IncomeFreeButton, UpgradeButton> {
protected:
    const UpgradeButtonKind& Kind() const override { return kIncomeFreeButton; }
};

}  // namespace Spindrel::UI
