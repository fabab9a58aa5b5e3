#pragma once

#include <optional>
#include <string_view>

#include "platform/ad_result.h"

namespace platform {

// How the simulated advert network behaves. Times are seconds of real time.
struct AdPolicy {
    float initSeconds = 1;  // from Initialize to the ready notice
    float loadSeconds = 3;  // to load an advert, after the ready notice and after every show
    bool isFilled = true;   // false: no advert ever becomes ready
    BrindleRewardedAdResult result = BrindleRewardedAdResult::Finished;  // how a show ends
    float watchSeconds = 0;      // length of an advert; a headless show ends after it
    bool isInteractive = false;  // a front end shows the advert and reports the player's choice
};

// `base` with the outcome named "finished", "skipped", "failed" or "unavailable"; none for
// another name.
std::optional<AdPolicy> AdPolicyFromName(std::string_view name, AdPolicy base = {});

}  // namespace platform
