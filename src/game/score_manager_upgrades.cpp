#include <cstdint>
#include <string_view>
#include <vector>

#include "config/saved_keys.h"
#include "engine/prefs.h"
#include "game/level_helper.h"
#include "game/score_manager.h"
#include "game/score_math.h"
#include "services/params.h"
#include "services/tessaly.h"
#include "ui/haptic_manager.h"
#include "ui/ui_manager.h"

namespace Spindrel::Managers {
namespace {

namespace Keys = SavedKeys;

// One upgrade: its level, its cost table on the level root, its saved key and the name it is
// reported under.
struct Upgrade {
    int32_t ScoreManager::*level;
    std::vector<int64_t> LevelHelper::*costs;
    std::string_view key;
    std::string_view analyticsName;
};

constexpr Upgrade kIncome{&ScoreManager::incomeLevel, &LevelHelper::incomeCosts, Keys::kIncomeLevel,
                          "income"};
constexpr Upgrade kGearSpeed{&ScoreManager::gearSpeedLevel, &LevelHelper::gearSpeedUpgradeCosts,
                             Keys::kGearSpeedLevel, "gear_speed"};
constexpr Upgrade kOfflineEarning{&ScoreManager::offlineEarningLevel,
                                  &LevelHelper::offlineEarningCosts, Keys::kOfflineEarningLevel,
                                  "offline_earning"};

int64_t Price(const ScoreManager& score, const Upgrade& upgrade) {
    const LevelHelper* root = ScoreManager::LevelRoot();
    return root ? UpgradePrice(root->*upgrade.costs, score.*upgrade.level) : 0;
}

// Charges the price and reports it; false when the upgrade cannot be bought now. The top
// price is refused outright, so that even a wallet of 2^63 cannot buy past the table.
bool Charge(ScoreManager& score, const Upgrade& upgrade) {
    const int64_t price = Price(score, upgrade);
    const auto charged = static_cast<double>(price);
    if (price == ScoreManager::kTopUpgradePrice || score.money < charged) return false;
    score.ChangeMoneyValue(-charged);
    Tessaly::Event("upgrade", score.tessalyLevel,
                   Params::New()
                       .Set("upgrade_name", upgrade.analyticsName)
                       .Set("value", charged)
                       .Set("button_level", score.*upgrade.level + 1));
    return true;
}

void Raise(ScoreManager& score, const Upgrade& upgrade, bool isFree) {
    int32_t& level = score.*upgrade.level;
    if (level == INT32_MAX) return;  // only a damaged save gets here
    if (!isFree && !Charge(score, upgrade)) return;
    ++level;
    engine::PlayerPrefs::SetInt(upgrade.key, level);
    HapticManager::PlayHaptic(HapticManager::HapticType::soft);
    if (UIManager* ui = UIManager::Instance.Get()) {
        ui->UpdateIncrementals();
        ui->ChangeMenuLevels();
        ui->ChangeButtonsActivities();
    }
}

}  // namespace

int64_t ScoreManager::GetIncomeCost() const {
    return Price(*this, kIncome);
}

int64_t ScoreManager::GetGearSpeedCost() const {
    return Price(*this, kGearSpeed);
}

int64_t ScoreManager::GetOfflineEarningCost() const {
    return Price(*this, kOfflineEarning);
}

void ScoreManager::IncreaseIncome(bool isFree) {
    Raise(*this, kIncome, isFree);
}

void ScoreManager::SpeedButtonClick(bool isFree) {
    Raise(*this, kGearSpeed, isFree);
}

void ScoreManager::OfflineEarningButtonClick(bool isFree) {
    Raise(*this, kOfflineEarning, isFree);
}

}  // namespace Spindrel::Managers
