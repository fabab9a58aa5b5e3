/*
 * Joins a press to the advert flow and the advert's result to the reward, both under the same
 * source text. RewardedComplete runs only when ReportRewardedResult returns true.
 */
#include "ui/buttons/rewarded_button.h"

#include "engine/game_object.h"
#include "services/rewarded_flow.h"
#include "ui/buttons/press_listener.h"

namespace Spindrel::UI {

void RewardedButton::Awake() {
    if (engine::Button* button = PressButton()) {
        ListenForPress(*button, *this, &RewardedButton::Pressed);
    }
}

// Null when the object has no engine button; Awake then registers no listener.
engine::Button* RewardedButton::PressButton() const {
    return GetComponent<engine::Button>();
}

void RewardedButton::OnRewardedButtonTapped() {
    StartRewardedFlow(*this, Source());
}

void RewardedButton::OnRewardedComplete(platform::BrindleRewardedAdResult result) {
    if (ReportRewardedResult(Source(), result)) RewardedComplete();
}

}  // namespace Spindrel::UI
