/*
 * Throws a fixed queue of coins, one for each throw event of the pipe's animation. Each event
 * takes the front kind off the list, fetches a matching coin from the pool at the spout and starts
 * it with AddedGame; once the list is empty, further events do nothing.
 */
#include "coins/piggy_pipe.h"

#include <cstddef>

#include "coins/coin.h"
#include "core/c_pool.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/game_object.h"

namespace Spindrel {

void PiggyPipe::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<PiggyPipe>;
    static constexpr engine::Field<PiggyPipe> kFields[] = {
        F::Value<&PiggyPipe::coins>("coins"),
        F::Value<&PiggyPipe::coinInstantiatePoint>("coinInstantiatePoint"),
        F::Value<&PiggyPipe::coinsGO>("coinsGO"),
    };
    engine::LoadFields(values, *this, kFields);
}

void PiggyPipe::OnAnimationEvent(std::string_view function) {
    if (function == "InstantiateCoin") InstantiateCoin();
}

// A kind without a rotation template is thrown unturned.
void PiggyPipe::InstantiateCoin() {
    if (coins.empty()) return;
    const int32_t kind = coins.front();
    // Taken off before the pool and spout are checked, so an event uses up its kind even when no
    // coin comes out. From 2, 0, 1 the first event takes 2 and leaves 0, 1.
    coins.erase(coins.begin());
    Core::cPool* pool = Core::cPool::instance.Get();
    const engine::GameObject* spout = coinInstantiatePoint.Get();
    if (!pool || !spout) return;
    const auto index = static_cast<std::size_t>(kind);
    // The sign is tested first because a negative kind turns into a huge index when cast.
    const engine::GameObject* turn =
        kind >= 0 && index < coinsGO.size() ? coinsGO[index].Get() : nullptr;
    engine::GameObject* taken =
        pool->GetPoolObject(Coin::PoolName(kind, false), spout->transform().position(),
                            turn ? turn->transform().rotation() : engine::Quat::Identity());
    if (Coin* coin = taken ? taken->GetComponent<Coin>() : nullptr) coin->AddedGame();
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::PiggyPipe)
