#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/ui/label.h"
#include "platform/ad_result.h"

namespace Spindrel {

// The offer text of a boost: `head`, the seconds in the shortest general notation with at most
// 7 significant digits, then "秒".
std::string OfferDurationText(std::string_view head, float seconds);

// Base of the offer pop-ups. It sits on the claim button; the pop-up root is the object two
// levels above. A press on the claim button asks for a rewarded advert, and the reward comes
// only when it was watched to the end; the no-thanks button shows "rewardedWaitTextTime"
// seconds after opening.
class OfferPopUp : public engine::Component {
public:
    // A press on this object's button is the claim.
    void Awake() override;

    // Sends "rw_tapped" and asks for the advert; without one the pop-up simply stays open.
    void OnRewardedButtonTapped();
    // Failed or skipped leave the pop-up open; finished claims.
    void OnRewardedComplete(platform::BrindleRewardedAdResult result);
    // Grants the reward and closes.
    void OnClaimPressed();
    // Declines and closes.
    void NoThanksPressed();

    // The fixed text that names the pop-up in the advert events.
    virtual std::string_view Source() const = 0;
    // Whether the pop-up root is shown.
    bool IsOpen() const;

protected:
    virtual void Grant() = 0;
    virtual void Decline() {}
    virtual engine::GameObject* NoThanksButton() const = 0;

    // Opens as a menu panel: shows the root with the no-thanks button hidden, and starts the
    // no-thanks timer.
    void Show();
    // The once-only offers: their flag is saved as shown on opening, not on answering.
    void OpenOnce(std::string_view flagKey);

private:
    engine::GameObject* Root() const;
    engine::Routine ShowNoThanksLater(float waitSeconds);
    void Close();

    engine::RoutineHandle _noThanksTimer;
};

// Base of the no-thanks buttons: a press on this object's button declines its pop-up.
class OfferNoThanksButton : public engine::Component {
public:
    void Awake() override;

protected:
    virtual OfferPopUp* PopUp() const = 0;

private:
    void Pressed();
};

}  // namespace Spindrel
