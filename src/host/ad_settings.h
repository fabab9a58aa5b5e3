#pragma once

#include <string>
#include <string_view>

#include "platform/ad_policy.h"

namespace host {

// The run's advert settings: how every advert ends ("finished", "skipped", "failed" or
// "unavailable") and how long one takes to load. The script's `ads` lines change the result
// while the run goes on.
struct AdSettings {
    std::string result = "finished";
    double loadSeconds = 1;
};

// Whether `name` is one of the four results.
bool IsAdResult(std::string_view name);

// The simulated network's policy for these settings.
platform::AdPolicy NetworkPolicy(const AdSettings& settings);

}  // namespace host
