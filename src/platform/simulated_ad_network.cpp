/*
 * Simulates a rewarded-advert network on a clock of its own, which moves only in Tick. Initialize
 * and ShowRewarded never call their handlers directly: they set deadlines or queue notices in
 * due_, and Tick moves the clock, settles the deadlines and delivers the queue. A show uses up the
 * loaded advert, and ending it, by the clock or through Complete, starts the next load.
 */
#include "platform/simulated_ad_network.h"

#include <algorithm>
#include <utility>

namespace platform {

void SimulatedAdNetwork::Initialize(std::string_view appKey, ReadyHandler onReady) {
    appKey_ = appKey;
    onReady_ = std::move(onReady);
    if (isInitialized_) {
        if (onReady_) due_.push_back(onReady_);  // a late subscriber still hears it once
        return;
    }
    readyAt_ = now_ + policy_.initSeconds;
}

bool SimulatedAdNetwork::IsRewardedReady() const {
    // The fill is asked of the current policy, so SetPolicy can withdraw an advert that has
    // already loaded.
    return isInitialized_ && policy_.isFilled && !show_ && loadedAt_ && now_ >= *loadedAt_;
}

void SimulatedAdNetwork::ShowRewarded(ResultHandler onResult) {
    if (!IsRewardedReady()) {
        due_.push_back([onResult = std::move(onResult)] {
            if (onResult) onResult(BrindleRewardedAdResult::Failed);
        });
        return;
    }
    ++showCount_;
    loadedAt_.reset();
    show_ = Show{std::move(onResult), now_ + policy_.watchSeconds};
}

void SimulatedAdNetwork::Tick(float realSeconds) {
    now_ += std::max(realSeconds, 0.0f);
    if (readyAt_ && now_ >= *readyAt_) {
        readyAt_.reset();
        isInitialized_ = true;
        StartLoading();
        if (onReady_) due_.push_back(onReady_);
    }
    if (show_ && !policy_.isInteractive && now_ >= show_->endsAt) EndShow(policy_.result);

    // Handlers may ask for more (a new show); what they cause waits for the next tick.
    std::vector<std::function<void()>> notices = std::move(due_);
    // A moved-from vector has no promised content, so it is emptied before handlers add to it.
    due_.clear();
    for (const auto& notice : notices)
        notice();
}

std::optional<float> SimulatedAdNetwork::PendingShow() const {
    if (!show_) return std::nullopt;
    return static_cast<float>(std::max(show_->endsAt - now_, 0.0));
}

void SimulatedAdNetwork::Complete(BrindleRewardedAdResult result) {
    if (show_) EndShow(result);
}

void SimulatedAdNetwork::EndShow(BrindleRewardedAdResult result) {
    ResultHandler onResult = std::move(show_->onResult);
    show_.reset();
    StartLoading();
    due_.push_back([onResult = std::move(onResult), result] {
        if (onResult) onResult(result);
    });
}

}  // namespace platform
