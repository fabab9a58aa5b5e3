#pragma once

#include <functional>
#include <string_view>

#include "engine/component.h"
#include "engine/object.h"
#include "platform/ad_result.h"

namespace engine {
class TemplateReader;
}

namespace Spindrel::Managers {

// The game's only door to the advert-mediation service: it starts the service, tells whether a
// rewarded advert can be shown, shows one and hands its result to the latest requester. One
// instance lives for the whole run.
class AdManager : public engine::ComponentOf<AdManager> {
public:
    using RewardedCallback = std::function<void(platform::BrindleRewardedAdResult)>;

    static inline engine::Handle<AdManager> instance;
    // Game seconds at the last advert start (or at creation); the offers keep a gap after it.
    static inline double _lastInterstitialShowTime = 0;

    // Takes no template values: the application key comes from the deployment settings only.
    void Load(const engine::TemplateReader& values) override;
    void Awake() override;
    void Update() override;

    // Asks for a rewarded advert. The handler replaces the pending one whatever happens; it is
    // called with the result later, possibly after its caller is gone, so it should hold a
    // handle rather than a pointer. False when no advert could be started (the service is not
    // ready or has none loaded); the handler is then not called for this request.
    static bool DisplayRewarded(std::string_view source, RewardedCallback rewardedCallback);
    // Whether the service has a rewarded advert ready.
    static bool IsRewardedAvailable();
    // The service's rewarded-result notice: logged, then passed to the pending handler.
    static void RewardedAdResultCallback(platform::BrindleRewardedAdResult status);
    // The service's ready notice.
    static void AdsSdkInitializedEvent();

private:
    static inline bool _isSdkInitialized = false;
    static inline RewardedCallback _rewardedAdCallback;
};

}  // namespace Spindrel::Managers
