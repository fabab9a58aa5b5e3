/*
 * Decides whether a press on an upgrade button pays with money or plays an advert, and raises the
 * upgrade accordingly. The differences between the buttons are data: each kind joins a shared
 * upgrade (its cost and raise functions) to an advert source and a free-twin flag. A paid press
 * raises at once, while an advert press raises later, through RewardedComplete.
 */
#include "ui/buttons/upgrade_button.h"

#include "config/ab_manager.h"
#include "engine/assets/fields.h"
#include "engine/visual/read_enabled.h"
#include "game/score_manager.h"

namespace Spindrel::UI {
namespace {

using Managers::ScoreManager;

// The lambdas capture nothing, which lets them convert to the plain function pointers of Upgrade.
const Upgrade kIncome{
    [](ScoreManager& score) -> int64_t { return score.GetIncomeCost(); },
    [](ScoreManager& score, bool isFree) { score.IncreaseIncome(isFree); },
};
const Upgrade kGearSpeed{
    [](ScoreManager& score) -> int64_t { return score.GetGearSpeedCost(); },
    [](ScoreManager& score, bool isFree) { score.SpeedButtonClick(isFree); },
};
const Upgrade kOfflineEarning{
    [](ScoreManager& score) -> int64_t { return score.GetOfflineEarningCost(); },
    [](ScoreManager& score, bool isFree) { score.OfflineEarningButtonClick(isFree); },
};

bool IsUpgradeMenuAB() {
    const Managers::ABManager* config = Managers::ABManager::instance.Get();
    return config && config->isUpgradeMenuAB;
}

}  // namespace

// Each kind keeps a reference to its upgrade, so the upgrades must live as long as the kinds; both
// are namespace-scope constants.
const UpgradeButtonKind kIncomeButton{kIncome, "income_upgrade_button_over", false};
const UpgradeButtonKind kIncomeFreeButton{kIncome, "income_upgrade_button_under", true};
const UpgradeButtonKind kSpeedButton{kGearSpeed, "gear_speed_upgrade_button_over", false};
const UpgradeButtonKind kSpeedFreeButton{kGearSpeed, "gear_speed_upgrade_button_under", true};
const UpgradeButtonKind kOfflineEarningButton{kOfflineEarning,
                                              "offline_earning_upgrade_button_over", false};
const UpgradeButtonKind kOfflineEarningFreeButton{kOfflineEarning,
                                                  "offline_earning_upgrade_button_under", true};

void UpgradeButton::Load(const engine::TemplateReader& values) {
    engine::ReadEnabled(*this, values);
    // No field list is passed, since these buttons read no values of their own.
    engine::RequireFieldKeys(values);
}

void UpgradeButton::OnPress() {
    ScoreManager* score = ScoreManager::Instance.Get();
    if (!score) return;
    if (IsAdvertPress(*score)) {
        OnRewardedButtonTapped();
    } else {
        // The price is not checked here: with the menu variant off, this call is made even when
        // the money falls short.
        Kind().upgrade.raise(*score, false);
    }
}

bool UpgradeButton::IsAdvertPress(ScoreManager& score) const {
    if (Kind().isFreeTwin) return true;
    // The comparison is strict: with the variant on and a cost of 100, money of 99 plays the
    // advert and 100 pays.
    return IsUpgradeMenuAB() && score.money < static_cast<double>(Kind().upgrade.cost(score));
}

void UpgradeButton::RewardedComplete() {
    // The manager is looked up again, not kept from the press, because the advert runs in between;
    // true makes the level a grant.
    if (ScoreManager* score = ScoreManager::Instance.Get()) Kind().upgrade.raise(*score, true);
}

}  // namespace Spindrel::UI
