#pragma once

#include <cstdint>
#include <string_view>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/ui/label.h"
#include "platform/ad_result.h"

namespace Spindrel {

class OfflineEarningGetOnlyButton;

// The offline-earnings offer, on its triple-claim button; the pop-up root is the object two
// levels above. It turns DateMaster's unpaid time away into an amount and either pays it at
// once or offers it: three times through a rewarded advert, or plain with the take-only button
// that shows after "rewardedWaitTextTime" seconds. Opened again while open, it offers the new
// total.
//
// Template values: "earningsAmountText", "offlineEarningGetOnlyButtonSc".
class OfflineEarningPopUp : public engine::ComponentOf<OfflineEarningPopUp> {
public:
    static constexpr std::string_view kSource = "offline_earning_x3_claim";

    engine::Handle<engine::Label> earningsAmountText;
    engine::Handle<OfflineEarningGetOnlyButton> offlineEarningGetOnlyButtonSc;
    float amount = 0;                // as computed
    int32_t intAmount = 0;           // as offered
    int32_t offeredMinutes = 0;      // the unpaid time that intAmount pays for
    int32_t lastIntAmount = 0;       // as offered when the triple claim was tapped
    int32_t lastOfferedMinutes = 0;  // what that amount paid for

    void Load(const engine::TemplateReader& values) override;
    // A press on this object's button is the triple claim.
    void Awake() override;

    // The amount for the unpaid time away; offered when 100 or more for the minimum time,
    // else paid at once.
    void OfflineEarningPopUpOpen();
    void OnRewardedButtonTapped();
    void OnRewardedComplete(platform::BrindleRewardedAdResult result);
    // Pays three times the amount offered at the tap.
    void OnClaimPressed();
    // Pays the amount offered.
    void OnlyValuePressed();

private:
    // Pays `money` for `minutes` of the unpaid time, then closes, or offers what a later
    // absence added in the meantime.
    void PayFor(double money, int32_t minutes);
    engine::Routine ShowGetOnlyButtonLater(float waitSeconds);
    engine::GameObject* Root() const;
    void Close();

    engine::RoutineHandle _getOnlyTimer;
};

}  // namespace Spindrel
