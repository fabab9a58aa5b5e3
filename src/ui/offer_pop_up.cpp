/*
 * Runs the life of an offer: Show opens the panel and starts the timer of the refusal button, a
 * press on the claim button starts the advert flow, and the reported result either claims the
 * reward or leaves the offer open. Derived classes supply the reward, the event text and the
 * refusal button. Claiming and declining both end in Close, so the level manager's panel and the
 * root's visibility change together.
 */
#include "ui/offer_pop_up.h"

#include <cstdio>

#include "config/ab_manager.h"
#include "engine/prefs.h"
#include "game/level_manager.h"
#include "services/rewarded_flow.h"
#include "ui/buttons/press_listener.h"

namespace Spindrel {
namespace {

float NoThanksWait() {
    const Managers::ABManager* config = Managers::ABManager::instance.Get();
    // Without a config the wait is 0, so the refusal button is held back for no set time.
    return config ? config->rewardedWaitTextTime : 0;
}

}  // namespace

std::string OfferDurationText(std::string_view head, float seconds) {
    char number[32];
    // "%.7g" drops trailing zeros: 30.0f gives "30" and 2.5f gives "2.5". The longest float in
    // this form fits well within 32 characters.
    std::snprintf(number, sizeof number, "%.7g", static_cast<double>(seconds));
    std::string text(head);
    text += number;
    text += "秒";
    return text;
}

void OfferPopUp::Awake() {
    UI::ListenForPress(*this, &OfferPopUp::OnRewardedButtonTapped);
}

void OfferPopUp::OnRewardedButtonTapped() {
    StartRewardedFlow(*this, Source());
}

void OfferPopUp::OnRewardedComplete(platform::BrindleRewardedAdResult result) {
    if (ReportRewardedResult(Source(), result)) OnClaimPressed();
}

void OfferPopUp::OnClaimPressed() {
    Grant();
    Close();
}

void OfferPopUp::NoThanksPressed() {
    Decline();
    Close();
}

bool OfferPopUp::IsOpen() const {
    const engine::GameObject* root = Root();
    return root && root->activeSelf();
}

void OfferPopUp::Show() {
    Managers::LevelManager::OpenPanel(*this);
    if (engine::GameObject* root = Root()) root->SetActive(true);
    if (engine::GameObject* noThanks = NoThanksButton()) noThanks->SetActive(false);
    // A timer left from an earlier opening would otherwise show the refusal button too soon in
    // this one.
    StopCoroutine(_noThanksTimer);
    _noThanksTimer = StartCoroutine(ShowNoThanksLater(NoThanksWait()));
}

void OfferPopUp::OpenOnce(std::string_view flagKey) {
    engine::PlayerPrefs::SetInt(flagKey, 1);
    Show();
}

engine::GameObject* OfferPopUp::Root() const {
    engine::GameObject* panel = gameObject().parent();
    return panel ? panel->parent() : nullptr;
}

engine::Routine OfferPopUp::ShowNoThanksLater(float waitSeconds) {
    co_await engine::WaitForSeconds{waitSeconds};
    if (engine::GameObject* noThanks = NoThanksButton()) noThanks->SetActive(true);
}

void OfferPopUp::Close() {
    Managers::LevelManager::ClosePanel(*this);
    if (engine::GameObject* root = Root()) root->SetActive(false);
}

void OfferNoThanksButton::Awake() {
    UI::ListenForPress(*this, &OfferNoThanksButton::Pressed);
}

void OfferNoThanksButton::Pressed() {
    if (OfferPopUp* popUp = PopUp()) popUp->NoThanksPressed();
}

}  // namespace Spindrel
