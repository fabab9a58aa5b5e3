/*
 * Connects the game to the installed advert network through static state shared by all callers.
 * Awake starts the network with the deployment's key, Update drives it each frame, and its ready
 * notice sets the flag that DisplayRewarded requires. A show request stores its handler, and the
 * network's later result reaches that handler through RewardedAdResultCallback.
 */
#include "services/ad_manager.h"

#include <optional>
#include <string>
#include <utility>

#include "core/make_singleton.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/assets/template.h"
#include "engine/log.h"
#include "engine/time.h"
#include "platform/ad_network.h"
#include "platform/services.h"

namespace Spindrel::Managers {
namespace {

using platform::BrindleRewardedAdResult;

// Looked up anew on each use and null when no network is installed, so callers test it every time.
platform::AdNetwork* Network() {
    return platform::CurrentServices().ads;
}

// The result's name, or its number for a value the service should not send.
std::string ResultName(BrindleRewardedAdResult status) {
    // There is no default case: a value outside the three falls through to the number below.
    switch (status) {
        case BrindleRewardedAdResult::Failed:
            return "Failed";
        case BrindleRewardedAdResult::Skipped:
            return "Skipped";
        case BrindleRewardedAdResult::Finished:
            return "Finished";
    }
    return std::to_string(static_cast<int>(status));
}

std::optional<std::string> AppKey() {
    const platform::DeploymentValues* deployment = platform::CurrentServices().deployment;
    std::optional<std::string> key = deployment ? deployment->Get("adAppKey") : std::nullopt;
    // An empty key counts as missing, so Awake reports it and does not start the network.
    if (key && key->empty()) return std::nullopt;
    return key;
}

}  // namespace

void AdManager::Load(const engine::TemplateReader& values) {
    engine::RequireFieldKeys(values);
}

// Only the surviving instance starts the service, so a duplicate never starts it twice.
void AdManager::Awake() {
    using namespace Core::Patterns::Creational;
    if (!MakeSingleton(*this, instance, DuplicatePolicy::DestroyObject, true)) return;
    // The state is reset before Initialize, so a ready notice that arrives during that call is not
    // wiped out.
    _isSdkInitialized = false;  // a new facade waits for its own ready notice
    _rewardedAdCallback = nullptr;
    _lastInterstitialShowTime = engine::Time::time();

    platform::AdNetwork* ads = Network();
    if (!ads) {
        engine::LogWarning("AdManager: no advert network installed; rewarded adverts are off");
        return;
    }
    std::optional<std::string> key = AppKey();
    if (!key) {
        engine::LogWarning("AdManager: the deployment settings hold no adAppKey; adverts are off");
        return;
    }
    ads->Initialize(*key, &AdsSdkInitializedEvent);
}

void AdManager::Update() {
    // Keeps the network from being ticked by any component but the registered one; the unscaled
    // step makes its time independent of the game's time scale.
    if (instance.Get() != this) return;
    if (platform::AdNetwork* ads = Network()) ads->Tick(engine::Time::unscaledDeltaTime());
}

bool AdManager::DisplayRewarded(std::string_view /*source*/, RewardedCallback rewardedCallback) {
    // Stored before the checks, so a refused request also displaces the earlier handler.
    _rewardedAdCallback = std::move(rewardedCallback);
    platform::AdNetwork* ads = Network();
    if (!_isSdkInitialized || !ads || !ads->IsRewardedReady()) return false;
    _lastInterstitialShowTime = engine::Time::time();
    ads->ShowRewarded(&RewardedAdResultCallback);
    return true;
}

bool AdManager::IsRewardedAvailable() {
    platform::AdNetwork* ads = Network();
    // Does not look at the ready flag, which DisplayRewarded demands as well, so callers must
    // still check that call's result.
    return ads && ads->IsRewardedReady();
}

void AdManager::RewardedAdResultCallback(BrindleRewardedAdResult status) {
    engine::LogInfo("Status:" + ResultName(status) + "CAll back");
    // A copy, since the handler may place a new request that replaces it.
    RewardedCallback handler = _rewardedAdCallback;
    if (handler) handler(status);
}

void AdManager::AdsSdkInitializedEvent() {
    _isSdkInitialized = true;
}

}  // namespace Spindrel::Managers

SPINDREL_REGISTER_COMPONENT(Spindrel::Managers::AdManager)
