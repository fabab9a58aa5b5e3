/*
 * Works out how long the timed boosts last and shows their remaining time on a ring and a label.
 * BoostCountdown is used in two steps: Fill sets the full ring and the first text, then Run tweens
 * both down. Without the configuration both durations are 0.
 */
#include "game/timed_boosts.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "config/ab_manager.h"
#include "engine/game_object.h"
#include "engine/tween/tweens.h"

namespace Spindrel {

using Managers::ABManager;

float AutoClickerDuration(int32_t autoClickerLevel) {
    const ABManager* config = ABManager::instance.Get();
    if (!config) return 0;
    // Levels past the cap add no more time and negative ones count as 0. With a start value of 10
    // and an increment of 2, level 3 gives 16.
    const auto grants =
        static_cast<float>(std::clamp(autoClickerLevel, int32_t{0}, kLongestAutoClickerLevel));
    return config->autoClickerStartValue + config->autoClickerIncrementalValue * grants;
}

float IncomeOfferDuration() {
    const ABManager* config = ABManager::instance.Get();
    return config ? config->incomeOfferTime : 0;
}

std::string WholeSecondsText(float seconds) {
    // Converting an infinite or NaN value to an integer is undefined, so it is caught first.
    if (!std::isfinite(seconds)) return "0";
    return std::to_string(static_cast<long long>(std::trunc(seconds)));
}

void BoostCountdown::Fill(float seconds) const {
    if (engine::RingShape* shape = ring.Get()) shape->angleRadiansEnd = kFullRingRadians;
    if (engine::TextMesh* text = label.Get()) text->text = WholeSecondsText(seconds);
}

engine::Tween BoostCountdown::Run(engine::Object& owner, float seconds,
                                  std::function<void(float)> onRemained) const {
    const engine::RingShape* shape = ring.Get();
    const float startAngle = shape ? shape->angleRadiansEnd : 0;
    // Copies the handles instead of capturing `this`, since the countdown may be a local that is
    // gone long before the tween ends, as in X2IncomeOfferGained.
    auto step = [ring = ring, label = label, seconds, startAngle,
                 onRemained = std::move(onRemained)](float remained) {
        if (engine::RingShape* live = ring.Get()) {
            // With 4 of 10 seconds left the ring keeps 40% of its starting angle.
            live->angleRadiansEnd = seconds > 0 ? startAngle * remained / seconds : 0;
        }
        if (engine::TextMesh* text = label.Get()) text->text = WholeSecondsText(remained);
        if (onRemained) onRemained(remained);
    };
    // Going from `seconds` to 0 in `seconds`, with linear easing, makes the value itself the time
    // left.
    return engine::tween::Float(&owner, seconds, 0, seconds, std::move(step))
        .SetEase(engine::Ease::Linear);
}

void SetBoardButtonActive(engine::GameObject* level1Button, engine::GameObject* level2Button,
                          int32_t level, bool value) {
    engine::GameObject* button = level == 1 ? level1Button : level == 2 ? level2Button : nullptr;
    if (button) button->SetActive(value);
}

}  // namespace Spindrel
