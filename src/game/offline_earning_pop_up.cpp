#include "game/offline_earning_pop_up.h"

#include <cstddef>
#include <vector>

#include "config/ab_manager.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/template_reader.h"
#include "engine/ui/button.h"
#include "game/date_master.h"
#include "game/level_helper.h"
#include "game/level_manager.h"
#include "game/offline_earning_get_only_button.h"
#include "game/offline_earnings_math.h"
#include "game/score_manager.h"
#include "services/rewarded_flow.h"
#include "ui/money_format.h"
#include "ui/sound_effects.h"

namespace Spindrel {
namespace {

using Managers::ABManager;
using Managers::LevelManager;
using Managers::ScoreManager;

// The income of the best gear reached; a level beyond the table earns nothing, as on the board.
int64_t BestGearIncome(const ScoreManager& score) {
    const LevelHelper* root = ScoreManager::LevelRoot();
    if (!root) return 0;
    const std::vector<int64_t>& incomes = root->gearIncomesPerLevel;
    const int32_t level = score.maxGearLevel;
    if (level < 0 || static_cast<std::size_t>(level) >= incomes.size()) return 0;
    return incomes[static_cast<std::size_t>(level)];
}

void SetInMenu(bool value) {
    if (LevelManager* levelManager = LevelManager::Instance()) levelManager->isInMenu = value;
}

void Pay(double amount) {
    if (ScoreManager* score = ScoreManager::Instance.Get()) score->ChangeMoneyValue(amount);
    PlaySoundEffect(SoundClips::kOffline);
}

}  // namespace

void OfflineEarningPopUp::Load(const engine::TemplateReader& values) {
    values.RequireKnownKeys(
        {"type", "enabled", "earningsAmountText", "offlineEarningGetOnlyButtonSc"});
    values.Read("earningsAmountText", earningsAmountText);
    values.Read("offlineEarningGetOnlyButtonSc", offlineEarningGetOnlyButtonSc);
}

void OfflineEarningPopUp::Awake() {
    if (auto* button = GetComponent<engine::Button>()) {
        button->AddListener([this] { OnRewardedButtonTapped(); });
    }
}

void OfflineEarningPopUp::OfflineEarningPopUpOpen() {
    const ScoreManager* score = ScoreManager::Instance.Get();
    if (!score) return;
    const DateMaster* dates = DateMaster::Instance.Get();
    const int64_t awayMicros = dates ? dates->difference : 0;
    const OfflineEarning earning =
        ComputeOfflineEarning({awayMicros, score->offlineEarningIncreasePerLevel,
                               score->offlineEarningLevel, BestGearIncome(*score)});
    amount = earning.amount;
    intAmount = earning.intAmount;

    if (engine::Label* label = earningsAmountText.Get()) label->text = MoneyFormat(intAmount);
    const ABManager* config = ABManager::instance.Get();
    const float minMinutes = config ? config->offlineEarningMinShowUpTime : 0;
    engine::GameObject* root = Root();
    if (!root || !IsOfflineEarningOffered(intAmount, awayMicros, minMinutes)) {
        PayAtOnce();
        return;
    }
    SetInMenu(true);
    root->SetActive(true);
    if (OfflineEarningGetOnlyButton* getOnly = offlineEarningGetOnlyButtonSc.Get()) {
        getOnly->AssignValue(intAmount);
        getOnly->gameObject().SetActive(false);
    }
    StopCoroutine(_getOnlyTimer);
    _getOnlyTimer =
        StartCoroutine(ShowGetOnlyButtonLater(config ? config->rewardedWaitTextTime : 0));
}

// Closing what is not open would clear the menu flag of a panel that is, so a small amount
// with the pop-up closed is only paid.
void OfflineEarningPopUp::PayAtOnce() {
    const engine::GameObject* root = Root();
    if (root && root->activeSelf()) {
        OnlyValuePressed();
    } else {
        Pay(intAmount);
    }
}

void OfflineEarningPopUp::OnRewardedButtonTapped() {
    lastIntAmount = intAmount;
    StartRewardedFlow(*this, kSource);
}

void OfflineEarningPopUp::OnRewardedComplete(platform::BrindleRewardedAdResult result) {
    if (ReportRewardedResult(kSource, result)) OnClaimPressed();
}

void OfflineEarningPopUp::OnClaimPressed() {
    Pay(3.0 * lastIntAmount);
    Close();
}

void OfflineEarningPopUp::OnlyValuePressed() {
    Pay(intAmount);
    Close();
}

engine::Routine OfflineEarningPopUp::ShowGetOnlyButtonLater(float waitSeconds) {
    co_await engine::WaitForSeconds{waitSeconds};
    if (OfflineEarningGetOnlyButton* getOnly = offlineEarningGetOnlyButtonSc.Get()) {
        getOnly->gameObject().SetActive(true);
    }
}

engine::GameObject* OfflineEarningPopUp::Root() const {
    engine::GameObject* panel = gameObject().parent();
    return panel ? panel->parent() : nullptr;
}

void OfflineEarningPopUp::Close() {
    SetInMenu(false);
    if (engine::GameObject* root = Root()) root->SetActive(false);
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::OfflineEarningPopUp)
