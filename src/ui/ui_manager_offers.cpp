/*
 * Opens the offer pop-ups and tells whether one is showing. The first income and auto-clicker
 * offers run in two stages: one routine waits its configured time, then starts a second that polls
 * the time since the last interstitial and opens the pop-up when the gap is long enough. Opening
 * activates the holder object first and then calls the pop-up's own open method, and the check for
 * an open pop-up looks at both.
 */
#include <cmath>
#include <string_view>

#include "config/ab_manager.h"
#include "engine/assets/fields.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "services/ad_manager.h"
#include "ui/auto_clicker_offer_pop_up.h"
#include "ui/gear_offer_pop_up.h"
#include "ui/income_offer_pop_up.h"
#include "ui/ui_manager.h"

namespace Spindrel::Managers {
namespace {

constexpr double kPollSeconds = 2;

// The setting is read at the moment of the call; without a config object it counts as 0 seconds.
float ConfigSeconds(float ABManager::*field) {
    const ABManager* config = ABManager::instance.Get();
    return config ? config->*field : 0;
}

// Worked out anew at each poll, so an advert shown meanwhile postpones the offer. With a setting
// of 30, an advert at 100 s still holds the offer at 130 s, because the comparison is strict.
bool IsLastAdvertLongAgo() {
    const double since = std::abs(AdManager::_lastInterstitialShowTime - engine::Time::time());
    return since > ConfigSeconds(&ABManager::x2IncomeAndAutoClickerOfferWaitTimeAfterInter);
}

void ShowHolder(const UIManager::ObjectRef& holder) {
    if (engine::GameObject* found = holder.Get()) found->SetActive(true);
}

// A pop-up is shown while both its holder and its root are.
template <class PopUp>
bool IsOpen(const UIManager::ObjectRef& holder, const engine::Handle<PopUp>& popUp) {
    // Without a pop-up component the holder alone decides.
    return holder && holder->activeSelf() && (!popUp || popUp->IsOpen());
}

}  // namespace

std::span<const engine::Field<UIManager>> UIManager::OfferFields() {
    using F = engine::Fields<UIManager>;
    static constexpr engine::Field<UIManager> kFields[] = {
        F::Value<&UIManager::gearOfferPopUpSc>("gearOfferPopUpSc"),
        F::Value<&UIManager::incomeOfferPopUpSc>("incomeOfferPopUpSc"),
        F::Value<&UIManager::autoClickerOfferPopUpSc>("autoClickerOfferPopUpSc"),
    };
    return kFields;
}

bool UIManager::CheckIsTherePopUp() const {
    return IsOpen(autoClickerOfferPopUp, autoClickerOfferPopUpSc) ||
           IsOpen(gearOfferPopUp, gearOfferPopUpSc) || IsOpen(incomeOfferPopUp, incomeOfferPopUpSc);
}

void UIManager::GearOfferPopUpOpen() {
    ShowHolder(gearOfferPopUp);
    if (GearOfferPopUp* popUp = gearOfferPopUpSc.Get()) popUp->GearOfferPopUpOpen();
}

engine::Routine UIManager::OpenIncomeOfferFirst() {
    co_await engine::WaitForSeconds{ConfigSeconds(&ABManager::x2IncomeOfferFirstWaitTime)};
    StartCoroutine(WaitLastInterstitialIncomeFirst());
}

engine::Routine UIManager::OpenAutoClickerOfferFirst() {
    co_await engine::WaitForSeconds{ConfigSeconds(&ABManager::autoClickerOfferFirstWaitTime)};
    StartCoroutine(WaitLastInterstitialAutoClickerFirst());
}

engine::Routine UIManager::WaitLastInterstitialIncomeFirst() {
    // Tested before the first wait, so an offer whose gap has already passed opens without the
    // 2-second delay.
    while (!IsLastAdvertLongAgo())
        co_await engine::WaitForSeconds{kPollSeconds};
    ShowHolder(incomeOfferPopUp);
    if (IncomeOfferPopUp* popUp = incomeOfferPopUpSc.Get()) popUp->IncomeOfferPopUpOpen();
}

engine::Routine UIManager::WaitLastInterstitialAutoClickerFirst() {
    while (!IsLastAdvertLongAgo())
        co_await engine::WaitForSeconds{kPollSeconds};
    ShowHolder(autoClickerOfferPopUp);
    if (AutoClickerOfferPopUp* popUp = autoClickerOfferPopUpSc.Get()) {
        popUp->IncomeOfferPopUpOpen();
    }
}

}  // namespace Spindrel::Managers
