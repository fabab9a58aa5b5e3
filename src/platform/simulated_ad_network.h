#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ad_network.h"
#include "platform/ad_policy.h"

namespace platform {

// A network that loads, fills and ends adverts as its policy says. Headless, a show ends by
// itself after the advert's length; with an interactive policy it waits for the front end to
// report the player's choice through Complete.
class SimulatedAdNetwork : public AdNetwork {
public:
    explicit SimulatedAdNetwork(AdPolicy policy = {}) : policy_(policy) {}

    void Initialize(std::string_view appKey, ReadyHandler onReady) override;
    bool IsRewardedReady() const override;
    void ShowRewarded(ResultHandler onResult) override;
    void Tick(float realSeconds) override;

    // Applies from now on; an advert on screen keeps its length.
    void SetPolicy(const AdPolicy& policy) { policy_ = policy; }
    const AdPolicy& Policy() const { return policy_; }

    // Seconds of the advert on screen still to watch (0 once watched); none when none shows.
    std::optional<float> PendingShow() const;
    // Ends the advert on screen with the player's choice; ignored when none shows.
    void Complete(BrindleRewardedAdResult result);

    bool IsInitialized() const { return isInitialized_; }
    const std::string& AppKey() const { return appKey_; }
    int ShowCount() const { return showCount_; }

private:
    struct Show {
        ResultHandler onResult;
        double endsAt = 0;
    };

    void EndShow(BrindleRewardedAdResult result);
    void StartLoading() { loadedAt_ = now_ + policy_.loadSeconds; }

    AdPolicy policy_;
    double now_ = 0;
    std::string appKey_;
    ReadyHandler onReady_;
    std::optional<double> readyAt_;   // set by Initialize until the ready notice goes out
    std::optional<double> loadedAt_;  // when the advert being loaded is ready
    std::optional<Show> show_;
    std::vector<std::function<void()>> due_;  // notices for the next Tick
    bool isInitialized_ = false;
    int showCount_ = 0;
};

}  // namespace platform
