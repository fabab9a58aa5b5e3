/*
 * Maps an outcome name to a change of an advert policy through a small constant table. The base
 * comes in by value, so the caller's policy is untouched and its times pass through to the result.
 */
#include "platform/ad_policy.h"

#include <array>
#include <optional>

namespace platform {
namespace {

struct NamedOutcome {
    std::string_view name;
    bool isFilled;
    std::optional<BrindleRewardedAdResult> result;  // none: the base's stays
};

constexpr std::array<NamedOutcome, 4> kOutcomes{{
    {"finished", true, BrindleRewardedAdResult::Finished},
    {"skipped", true, BrindleRewardedAdResult::Skipped},
    {"failed", true, BrindleRewardedAdResult::Failed},
    {"unavailable", false, std::nullopt},
}};

}  // namespace

std::optional<AdPolicy> AdPolicyFromName(std::string_view name, AdPolicy base) {
    for (const NamedOutcome& outcome : kOutcomes) {
        // The match is exact, capitals included, so "Failed" finds nothing and gives nullopt.
        if (outcome.name != name) continue;
        base.isFilled = outcome.isFilled;
        if (outcome.result) base.result = *outcome.result;
        return base;
    }
    return std::nullopt;
}

}  // namespace platform
