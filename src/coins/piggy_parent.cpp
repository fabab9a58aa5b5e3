/*
 * Swaps the two banks of a pair when one is full. Both drives start in the same call and last
 * equally long: the full bank is emptied when its own ends, and the twin's arrival clears
 * isMoving.
 */
#include "coins/piggy_parent.h"

#include "coins/piggy.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/game_object.h"
#include "engine/tween/tweens.h"
#include "ui/sound_effects.h"

namespace Spindrel {
namespace {

// A missing marker gives the local origin. Positions are local, so markers and banks have to share
// one parent space.
engine::Vec3 LocalPositionOf(const engine::Handle<engine::GameObject>& marker) {
    const engine::GameObject* object = marker.Get();
    return object ? object->transform().localPosition : engine::Vec3{};
}

}  // namespace

void PiggyParent::Load(const engine::TemplateReader& values) {
    using F = engine::Fields<PiggyParent>;
    static constexpr engine::Field<PiggyParent> kFields[] = {
        F::Value<&PiggyParent::piggy1>("piggy1"),
        F::Value<&PiggyParent::piggy2>("piggy2"),
        F::Value<&PiggyParent::piggyStartPosition>("piggyStartPosition"),
        F::Value<&PiggyParent::piggyStandPosition>("piggyStandPosition"),
        F::Value<&PiggyParent::piggyGoPosition>("piggyGoPosition"),
    };
    engine::LoadFields(values, *this, kFields);
}

// A drive still running from an earlier call is dropped, so that each bank follows one drive
// and the full one is emptied once it has arrived.
void PiggyParent::MovePiggy(engine::GameObject& piggy) {
    isMoving = true;
    PlaySoundEffect(SoundClips::kCoins);  // a full bank drives off with its coins
    // Any object other than piggy1 is taken to be the second bank, which makes piggy1 its twin.
    engine::GameObject* other = &piggy == piggy1.Get() ? piggy2.Get() : piggy1.Get();
    engine::tween::KillTweensOf(piggy);
    engine::tween::LocalMove(piggy, LocalPositionOf(piggyGoPosition), kDriveTime)
        .SetEase(engine::Ease::Linear)
        .OnComplete([bank = engine::Handle<engine::GameObject>(&piggy)] {
            engine::GameObject* full = bank.Get();
            if (Piggy* piggyBank = full ? full->GetComponent<Piggy>() : nullptr) piggyBank->Clear();
        });
    if (!other) {
        // With no twin there is no arrival to reset the flag, so it is cleared here while the full
        // bank still drives.
        isMoving = false;
        return;
    }
    // The old drive has to end before the position is set, or it would go on moving the bank. A
    // twin caught halfway goes back to the start point.
    engine::tween::KillTweensOf(*other);
    other->transform().localPosition = LocalPositionOf(piggyStartPosition);
    engine::tween::LocalMove(*other, LocalPositionOf(piggyStandPosition), kDriveTime)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] { isMoving = false; });
}

}  // namespace Spindrel

SPINDREL_REGISTER_COMPONENT(Spindrel::PiggyParent)
