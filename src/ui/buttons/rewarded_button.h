#pragma once

#include <string_view>

#include "engine/component.h"
#include "platform/ad_result.h"

namespace engine {
class Button;
}

namespace Spindrel::UI {

// Base of the buttons that grant a reward for a rewarded advert watched to the end. A press
// (pointer-down) on its engine button calls OnPress, which by default starts the advert.
class RewardedButton : public engine::Component {
public:
    void Awake() override;

    // Sends "rw_tapped" with the button's source and asks for the advert.
    void OnRewardedButtonTapped();
    // Reports the advert's result and grants the reward only for Finished.
    void OnRewardedComplete(platform::BrindleRewardedAdResult result);
    // The reward itself.
    virtual void RewardedComplete() = 0;
    // The fixed text that names the button in the advert events.
    virtual std::string_view Source() const = 0;

protected:
    virtual void OnPress() { OnRewardedButtonTapped(); }
    // The engine button whose presses count: by default the one on the same object.
    virtual engine::Button* PressButton() const;

private:
    void Pressed() { OnPress(); }
};

}  // namespace Spindrel::UI
