/*
 * Runs two timed boosts, the auto clicker and the doubled income offer. Each starts in a button or
 * offer method that sets its flag, hides its button and starts a coroutine, and that coroutine
 * undoes the changes after the wait. The level root is looked up again after a wait instead of
 * being kept across it.
 */
#include "config/saved_keys.h"
#include "engine/prefs.h"
#include "game/level_helper.h"
#include "game/level_manager.h"
#include "game/score_manager.h"
#include "game/timed_boosts.h"
#include "ui/finger.h"
#include "ui/ui_manager.h"

namespace Spindrel::Managers {
namespace {

// After the hand has flown out, the button waits this long before it comes back.
constexpr float kAutoClickerCoolingSeconds = 3;

void SetAutoClicking(const LevelHelper* root, bool value) {
    if (!root) return;
    for (const engine::Handle<MainGear>& gear : root->mainGears) {
        if (MainGear* main = gear.Get()) main->isAutoClicking = value;
    }
}

Finger* HandOf(const LevelHelper* root) {
    return root ? root->finger.Get() : nullptr;
}

void SetIncomeOfferGained(bool value) {
    if (LevelManager* levelManager = LevelManager::Instance()) {
        levelManager->isIncomeOfferGained = value;
    }
}

}  // namespace

void ScoreManager::AutoClickerButton() {
    UIManager* ui = UIManager::Instance.Get();
    if (ui) ui->ChangeVisibilityOfAutoClicker(false);
    isAutoClicker = true;
    const LevelHelper* root = LevelRoot();
    SetAutoClicking(root, true);
    // Read before the level goes up, so this press runs at the present level: at level 0 it lasts
    // the configured start value alone, and the first increment counts from the next press.
    const float duration = AutoClickerDuration(autoClickerLevel);
    StartCoroutine(CloseAutoClicker(duration));
    if (Finger* hand = HandOf(root)) hand->StartAnimation(duration);
    ++autoClickerLevel;
    engine::PlayerPrefs::SetInt(SavedKeys::kAutoClickerLevel, autoClickerLevel);
}

engine::Routine ScoreManager::CloseAutoClicker(float waitSeconds) {
    // The hand's flight is added so that the gears stop clicking only after the full duration plus
    // the flight.
    co_await engine::WaitForSeconds{waitSeconds + Finger::kFlightSeconds};
    const LevelHelper* root = LevelRoot();
    SetAutoClicking(root, false);
    if (Finger* hand = HandOf(root)) hand->StopAnimation();
    co_await engine::WaitForSeconds{kAutoClickerCoolingSeconds};
    if (UIManager* ui = UIManager::Instance.Get()) ui->ChangeVisibilityOfAutoClicker(true);
    // Cleared last, so the flag stays true through the 3 cooling seconds, although the gears have
    // already stopped clicking.
    isAutoClicker = false;
}

void ScoreManager::X2IncomeOfferGained() {
    isx2Income = true;
    if (UIManager* ui = UIManager::Instance.Get()) ui->ChangeVisibilityOfx2Income(false);
    SetIncomeOfferGained(true);
    // Started before the level root is tested, so the boost still ends when there is no timer to
    // show.
    StartCoroutine(CloseX2IncomeOffer());
    const LevelHelper* root = LevelRoot();
    if (!root) return;
    if (engine::GameObject* timer = root->x2IncomeTimerParent.Get()) timer->SetActive(true);
    const float duration = IncomeOfferDuration();
    const BoostCountdown countdown{root->x2IncomeTimerFiller, root->x2IncomeTimerText};
    // Fill has to come before Run, because Run takes the ring's present angle as its starting
    // angle. A ring left at 0 by an earlier countdown would otherwise stay empty.
    countdown.Fill(duration);
    countdown.Run(*this, duration);
}

engine::Routine ScoreManager::CloseX2IncomeOffer() {
    co_await engine::WaitForSeconds{IncomeOfferDuration()};
    isx2Income = false;
    if (UIManager* ui = UIManager::Instance.Get()) ui->ChangeVisibilityOfx2Income(true);
    SetIncomeOfferGained(false);
    const LevelHelper* root = LevelRoot();
    if (engine::GameObject* timer = root ? root->x2IncomeTimerParent.Get() : nullptr) {
        timer->SetActive(false);
    }
}

}  // namespace Spindrel::Managers
