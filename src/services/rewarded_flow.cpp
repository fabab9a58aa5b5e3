/*
 * Handles both ends of a rewarded advert: the tap, which is reported and then asks for the advert,
 * and the outcome, which is reported and turned into a yes or no on the reward. Nothing is
 * remembered between the two, so the caller passes source and level each time.
 */
#include "services/rewarded_flow.h"

#include <utility>

#include "services/params.h"
#include "services/tessaly.h"
#include "ui/sound_effects.h"

namespace Spindrel {
namespace {

using platform::BrindleRewardedAdResult;

void SendRewardedEvent(std::string_view type, std::string_view source, int32_t level) {
    Tessaly::Event(type, level, Params::New().Set("source", source));
}

std::string_view ResultEvent(BrindleRewardedAdResult result) {
    switch (result) {
        case BrindleRewardedAdResult::Failed:
            return "rw_failed";
        case BrindleRewardedAdResult::Skipped:
            return "rw_skipped";
        case BrindleRewardedAdResult::Finished:
            return "rw_completed";
    }
    // Reached only by a value outside the three cases; the empty name makes ReportRewardedResult
    // send nothing.
    return {};
}

}  // namespace

bool TapRewarded(std::string_view source, int32_t level,
                 Managers::AdManager::RewardedCallback handler) {
    // Sent before the advert is asked for, so a tap counts even when no advert starts.
    SendRewardedEvent("rw_tapped", source, level);
    return Managers::AdManager::DisplayRewarded(source, std::move(handler));
}

bool ReportRewardedResult(std::string_view source, BrindleRewardedAdResult result, int32_t level) {
    std::string_view type = ResultEvent(result);
    if (type.empty()) return false;
    SendRewardedEvent(type, source, level);
    if (result != BrindleRewardedAdResult::Finished) return false;
    PlaySoundEffect(SoundClips::kAdvert);
    return true;
}

}  // namespace Spindrel
