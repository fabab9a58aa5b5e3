/*
 * Computes the reward for unpaid time away, shows it or pays it directly, and settles the minutes
 * it covered. Opening stores the amount together with its minutes; both payment paths end in
 * PayFor, which credits ScoreManager, reports the minutes to DateMaster and opens the offer again
 * if unpaid time is left. The rewarded path works from a copy taken at the tap, so amount and
 * minutes must be stored and paid as a pair.
 */
#include "game/offline_earning_pop_up.h"

#include <cstddef>
#include <vector>

#include "config/ab_manager.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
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
    // Needs the level root: without it the income is 0, so the amount is 0 and opening takes the
    // pay-at-once path, which marks the minutes paid.
    const LevelHelper* root = ScoreManager::LevelRoot();
    if (!root) return 0;
    const std::vector<int64_t>& incomes = root->gearIncomesPerLevel;
    const int32_t level = score.maxGearLevel;
    if (level < 0 || static_cast<std::size_t>(level) >= incomes.size()) return 0;
    return incomes[static_cast<std::size_t>(level)];
}

}  // namespace

void OfflineEarningPopUp::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<OfflineEarningPopUp>;
    static constexpr engine::Field<OfflineEarningPopUp> kFields[] = {
        F::Value<&OfflineEarningPopUp::earningsAmountText>("earningsAmountText"),
        F::Value<&OfflineEarningPopUp::offlineEarningGetOnlyButtonSc>(
            "offlineEarningGetOnlyButtonSc"),
    };
    engine::LoadFields(values, *this, kFields);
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
    offeredMinutes = dates ? dates->unpaidMinutes : 0;
    const OfflineEarning earning =
        ComputeOfflineEarning({offeredMinutes, score->offlineEarningIncreasePerLevel,
                               score->offlineEarningLevel, BestGearIncome(*score)});
    amount = earning.amount;
    intAmount = earning.intAmount;

    if (engine::Label* label = earningsAmountText.Get()) label->text = MoneyFormat(intAmount);
    const ABManager* config = ABManager::instance.Get();
    // Without a config the minimum time is 0, which leaves the amount as the only test.
    const float minMinutes = config ? config->offlineEarningMinShowUpTime : 0;
    engine::GameObject* root = Root();
    // An amount of 60 is credited here without showing anything; a missing root also pays, since
    // there is nothing to show the offer on.
    if (!root || !IsOfflineEarningOffered(intAmount, offeredMinutes, minMinutes)) {
        OnlyValuePressed();
        return;
    }
    LevelManager::OpenPanel(*this);
    root->SetActive(true);
    // Hidden on each opening, because an earlier countdown may already have shown it.
    if (OfflineEarningGetOnlyButton* getOnly = offlineEarningGetOnlyButtonSc.Get()) {
        getOnly->AssignValue(intAmount);
        getOnly->gameObject().SetActive(false);
    }
    // Stops the countdown of an earlier opening, which would otherwise show the take-only button
    // too soon for the new offer.
    StopCoroutine(_getOnlyTimer);
    _getOnlyTimer =
        StartCoroutine(ShowGetOnlyButtonLater(config ? config->rewardedWaitTextTime : 0));
}

void OfflineEarningPopUp::OnRewardedButtonTapped() {
    // Opening again during the advert overwrites the live pair. If 500 for 60 minutes was tapped
    // and the offer then grows to 700, the claim still pays 1500 and settles 60 minutes.
    lastIntAmount = intAmount;
    lastOfferedMinutes = offeredMinutes;
    StartRewardedFlow(*this, kSource);
}

void OfflineEarningPopUp::OnRewardedComplete(platform::BrindleRewardedAdResult result) {
    if (ReportRewardedResult(kSource, result)) OnClaimPressed();
}

void OfflineEarningPopUp::OnClaimPressed() {
    // The factor is a double because three times an int32_t can overflow: 1,000,000,000 would
    // become 3,000,000,000.
    PayFor(3.0 * lastIntAmount, lastOfferedMinutes);
}

void OfflineEarningPopUp::OnlyValuePressed() {
    PayFor(intAmount, offeredMinutes);
}

// An absence that came while the advert played is still unpaid after the claim.
void OfflineEarningPopUp::PayFor(double money, int32_t minutes) {
    if (ScoreManager* score = ScoreManager::Instance.Get()) score->ChangeMoneyValue(money);
    PlaySoundEffect(SoundClips::kOffline);
    DateMaster* dates = DateMaster::Instance.Get();
    if (dates) dates->MarkPaid(minutes);
    // Checked after MarkPaid, so only time beyond the settled minutes opens a new offer.
    if (dates && dates->unpaidMinutes > 0) {
        OfflineEarningPopUpOpen();
    } else {
        Close();
    }
}

engine::Routine OfflineEarningPopUp::ShowGetOnlyButtonLater(float waitSeconds) {
    co_await engine::WaitForSeconds{waitSeconds};
    // Resolved after the wait, as the button may be gone by then.
    if (OfflineEarningGetOnlyButton* getOnly = offlineEarningGetOnlyButtonSc.Get()) {
        getOnly->gameObject().SetActive(true);
    }
}

engine::GameObject* OfflineEarningPopUp::Root() const {
    engine::GameObject* panel = gameObject().parent();
    return panel ? panel->parent() : nullptr;
}

void OfflineEarningPopUp::Close() {
    LevelManager::ClosePanel(*this);
    if (engine::GameObject* root = Root()) root->SetActive(false);
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::OfflineEarningPopUp)
