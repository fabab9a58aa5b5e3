#pragma once

#include <string>

#include "ui/buttons/readiness_icon.h"

namespace Spindrel::UI {

// The icon of an upgrade button in the icon variant of the upgrade menu: a coin while the
// player can pay, else the advert readiness of a free upgrade.
class UpgradeMoneyIcon : public engine::ComponentOf<UpgradeMoneyIcon, ReadinessIcon> {
public:
    std::string moneyIcon;

    // Template values: "image", "rewardIcon", "loadingIcon", "moneyIcon".
    void Load(const engine::TemplateReader& values) override;

    // Starts showing whether an advert is ready.
    void RewardIcon();
    // Shows the coin, still and upright.
    void MoneyIcon();
};

}  // namespace Spindrel::UI
