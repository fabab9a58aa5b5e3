/*
 * Plays through a review flow without a store: requests queue up, Tick answers them, and a granted
 * id can then be launched once. LoggingReview writes its log line before handing over to the same
 * code, so a launch that is then ignored is logged too.
 */
#include <algorithm>
#include <string>
#include <utility>

#include "engine/log.h"
#include "platform/recording_services.h"

namespace platform {

void RecordingReview::RequestFlow(FlowHandler onDone) {
    ++requestCount_;
    // The outcome is fixed at this point; a later SetFailing affects only later requests.
    pending_.push_back({std::move(onDone), isFailing_});
}

void RecordingReview::LaunchFlow(const ReviewInfo& info) {
    if (std::ranges::find(granted_, info.flowId) == granted_.end()) return;
    std::erase(granted_, info.flowId);
    ++launchCount_;
}

void RecordingReview::Tick() {
    // A handler may ask again; that request waits for the next Tick.
    std::vector<Pending> due = std::exchange(pending_, {});
    for (Pending& request : due) {
        if (request.isFailing) {
            if (request.onDone) request.onDone(kRequestFailed, {});
            continue;
        }
        ReviewInfo info{++lastFlowId_};
        // The id is granted before the handler runs, so the handler may launch the flow at once.
        granted_.push_back(info.flowId);
        if (request.onDone) request.onDone(0, info);
    }
}

void LoggingReview::RequestFlow(FlowHandler onDone) {
    engine::LogInfo("review: a review flow is requested");
    RecordingReview::RequestFlow(std::move(onDone));
}

void LoggingReview::LaunchFlow(const ReviewInfo& info) {
    engine::LogInfo("review: review flow " + std::to_string(info.flowId) + " is launched");
    RecordingReview::LaunchFlow(info);
}

}  // namespace platform
