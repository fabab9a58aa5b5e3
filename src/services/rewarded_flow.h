#pragma once

#include <cstdint>
#include <string_view>

#include "engine/object.h"
#include "platform/ad_result.h"
#include "services/ad_manager.h"

namespace Spindrel {

// The rewarded-advert flow that every reward button repeats. Its analytics events carry one
// parameter, "source" = the button's fixed source text, and the analytics level `level`.

// The tap: sends "rw_tapped", then asks for the advert with `handler`. Returns whether the
// advert started.
bool TapRewarded(std::string_view source, int32_t level,
                 Managers::AdManager::RewardedCallback handler);

// The tap of a button whose OnRewardedComplete(result) takes the result; a button that is
// gone by then receives nothing.
template <class Owner>
bool StartRewardedFlow(Owner& owner, std::string_view source, int32_t level = 0) {
    engine::Handle<Owner> self = &owner;
    return TapRewarded(source, level, [self](platform::BrindleRewardedAdResult result) {
        if (Owner* alive = self.Get()) alive->OnRewardedComplete(result);
    });
}

// The result: sends "rw_failed", "rw_skipped" or "rw_completed" (nothing for an unknown value)
// and returns true exactly when the reward is due, that is for Finished.
bool ReportRewardedResult(std::string_view source, platform::BrindleRewardedAdResult result,
                          int32_t level = 0);

}  // namespace Spindrel
