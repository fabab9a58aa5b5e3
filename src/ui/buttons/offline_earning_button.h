#pragma once

#include "ui/buttons/upgrade_button.h"

namespace Spindrel::UI {

// The offline-earning upgrade of the upgrade menu.
class OfflineEarningButton : public engine::ComponentOf<OfflineEarningButton, UpgradeButton> {
protected:
    const UpgradeButtonKind& Kind() const override { return kOfflineEarningButton; }
};

}  // namespace Spindrel::UI
