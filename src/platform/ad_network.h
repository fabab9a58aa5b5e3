#pragma once

#include <functional>
#include <string_view>

#include "platform/ad_result.h"

namespace platform {

// The advert-mediation service, rewarded adverts only. Notices never arrive inside a call: each
// is delivered from Tick, on the thread that ticks (the game's main thread).
class AdNetwork {
public:
    using ReadyHandler = std::function<void()>;
    using ResultHandler = std::function<void(BrindleRewardedAdResult)>;

    virtual ~AdNetwork() = default;

    // Starts the service; `onReady` is called once when it is ready. The key is kept secret.
    virtual void Initialize(std::string_view appKey, ReadyHandler onReady) = 0;
    // Whether a rewarded advert is loaded and can be shown now.
    virtual bool IsRewardedReady() const = 0;
    // Shows the loaded rewarded advert; `onResult` learns how it ended (Failed when none was
    // ready).
    virtual void ShowRewarded(ResultHandler onResult) = 0;
    // Moves the service on by `realSeconds` of real time and delivers the notices due. The
    // advert facade calls it once per frame.
    virtual void Tick(float realSeconds) = 0;
};

}  // namespace platform
