#include "ui/buttons/readiness_icon.h"

#include "engine/assets/fields.h"
#include "engine/game_object.h"
#include "engine/tween/tweens.h"
#include "services/ad_manager.h"

namespace Spindrel::UI {
namespace {

// 36000 degrees in 300 s: 120 degrees a second, for longer than any wait for an advert.
constexpr float kSpinDegrees = 36000;
constexpr float kSpinSeconds = 300;

}  // namespace

std::span<const engine::Field<ReadinessIcon>> ReadinessIcon::IconFields() {
    using F = engine::Fields<ReadinessIcon>;
    static constexpr engine::Field<ReadinessIcon> kFields[] = {
        F::Value<&ReadinessIcon::image>("image"),
        F::Value<&ReadinessIcon::rewardIcon>("rewardIcon"),
        F::Value<&ReadinessIcon::loadingIcon>("loadingIcon"),
    };
    return kFields;
}

engine::Routine ReadinessIcon::CheckIsLoading() {
    for (;;) {
        ShowReadiness();
        co_await waitTime;
    }
}

// The spin starts only while none runs: a new one every check would pile up hundreds of
// tweens on the one icon while no advert loads.
void ReadinessIcon::ShowReadiness() {
    engine::Image* icon = image.Get();
    if (!icon) return;
    engine::GameObject& spinner = icon->gameObject();
    if (Managers::AdManager::IsRewardedAvailable()) {
        icon->sprite = rewardIcon;
        engine::tween::KillTweensOf(spinner);
        spinner.transform().SetRotation(engine::Quat::Identity());
        return;
    }
    icon->sprite = loadingIcon;
    if (engine::tween::IsTweening(spinner)) return;
    engine::tween::LocalRotate(spinner, {0, 0, kSpinDegrees}, kSpinSeconds,
                               engine::RotateMode::Beyond360)
        .SetRelative()
        .SetEase(engine::Ease::Linear);
}

void ReadinessIcon::RestartLoop() {
    StopLoop();
    _lastRoutine = StartCoroutine(CheckIsLoading());
}

void ReadinessIcon::StopLoop() {
    StopCoroutine(_lastRoutine);
    _lastRoutine = {};
}

}  // namespace Spindrel::UI
