#pragma once

#include "ui/buttons/upgrade_button.h"

namespace Spindrel::UI {

// The free twin of the offline-earning upgrade: an advert for a free level.
class OfflineEarningFreeButton
    : public engine::ComponentOf<OfflineEarningFreeButton, UpgradeButton> {
protected:
    const UpgradeButtonKind& Kind() const override { return kOfflineEarningFreeButton; }
};

}  // namespace Spindrel::UI
