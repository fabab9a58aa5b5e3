/*
 * Keeps one bank's fill level and the bobbing of its truck. The fill is not stored but summed from
 * the coins under the holder at each check; once it reaches the limit, the bank hands itself to
 * its pair, whose drive ends by calling Clear on it. The bobbing runs apart from this, each bob
 * starting the next.
 */
#include "coins/piggy.h"

#include <cstddef>

#include "coins/coin.h"
#include "coins/coin_kinds.h"
#include "coins/piggy_parent.h"
#include "config/ab_manager.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/game_object.h"
#include "engine/tween/tweens.h"

namespace Spindrel {

void Piggy::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<Piggy>;
    static constexpr engine::Field<Piggy> kFields[] = {
        F::Value<&Piggy::piggyParent>("piggyParent"),
        F::Value<&Piggy::maxVolume>("maxVolume"),
        F::Value<&Piggy::moneyParent>("moneyParent"),
        F::Value<&Piggy::movingObjects>("movingObjects"),
    };
    engine::LoadFields(values, *this, kFields);
}

void Piggy::Start() {
    if (!movingObjects.empty()) MoveTruckBack(kBob);
}

float Piggy::Volume() const {
    const engine::GameObject* holder = moneyParent.Get();
    if (!holder) return 0;
    const Managers::ABManager* config = Managers::ABManager::instance.Get();
    float volume = 0;
    for (std::size_t i = 0; i < holder->childCount(); ++i) {
        if (const Coin* coin = holder->GetChild(i)->GetComponent<Coin>()) {
            volume += VolumeOf(coin->moneyIndex, config);
        }
    }
    return volume;
}

void Piggy::CheckCount() {
    // Reaching the limit exactly counts as full: with a limit of 10, coins of 4 and 6 start the
    // change. The limit has to be set above its default of 0, at which an empty bank would already
    // pass.
    if (Volume() < maxVolume) return;
    if (PiggyParent* pair = piggyParent.Get()) pair->MovePiggy(gameObject());
}

// A child without a coin, or a coin that could not leave the holder, is moved out of it
// rather than looked at again.
void Piggy::Clear() {
    engine::GameObject* holder = moneyParent.Get();
    if (!holder) return;
    // Child 0 is read on each pass because the one before has just left the holder; counting an
    // index up would skip children.
    while (holder->childCount() > 0) {
        engine::GameObject* first = holder->GetChild(0);
        if (Coin* coin = first->GetComponent<Coin>()) coin->DisappearCoinSuddenly();
        if (first->parent() == holder) first->SetParent(nullptr);
    }
}

void Piggy::MoveTruckBack(float value) {
    engine::Tween last;
    for (const engine::Handle<engine::GameObject>& handle : movingObjects) {
        engine::GameObject* part = handle.Get();
        if (!part) continue;
        // The move is relative, so +0.02 followed by -0.02 brings a part back to its old height
        // after one second.
        last = engine::tween::LocalMoveY(*part, value, kBobTime).SetRelative();
    }
    const float next = value == kBob ? -kBob : kBob;
    // All parts take the same time, so the end of the last tween stands for all of them; hooking
    // each one would start several bobs at once.
    last.OnComplete([this, next] { MoveTruckBack(next); });
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::Piggy)
