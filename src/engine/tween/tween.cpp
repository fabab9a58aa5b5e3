/*
 * Turns calls on tween handles into work on the current world's TweenSystem. Plain settings are
 * written straight into the tween's slot, while restarting, killing and building a sequence are
 * left to the system. The slot is looked up again for each call and its pointer is not kept, since
 * a handle may outlive its tween.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <utility>

#include "engine/tween/tween_system.h"
#include "engine/world.h"

namespace engine {
namespace {
// Null when no world is current, in which case the calls below do nothing.
TweenSystem* System() {
    World* world = World::Current();
    return world ? &world->tweens() : nullptr;
}
}  // namespace

TweenSlot* Tween::Find() const {
    TweenSystem* system = System();
    return system ? system->Find(*this) : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
    if (TweenSlot* slot = Find()) slot->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // A negative delay counts as none.
    if (TweenSlot* slot = Find()) slot->delay = std::max(0.0f, seconds);
    return *this;
}

Tween Tween::SetRelative(bool isRelative) const {
    if (TweenSlot* slot = Find()) slot->isRelative = isRelative;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (TweenSlot* slot = Find()) {
        // Any negative count is stored as -1, and 0 is raised to 1: SetLoops(-5) plays forever,
        // SetLoops(0) plays once.
        slot->loops = count < 0 ? -1 : std::max(1, count);
        slot->loopType = type;
    }
    return *this;
}

Tween Tween::SetUnscaledTime(bool isUnscaled) const {
    if (TweenSlot* slot = Find()) slot->isUnscaled = isUnscaled;
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    // Replaces a callback set earlier; a tween holds one of each kind.
    if (TweenSlot* slot = Find()) slot->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (TweenSlot* slot = Find()) slot->onComplete = std::move(callback);
    return *this;
}

void Tween::Play() const {
    if (TweenSlot* slot = Find()) slot->isPaused = false;
}

void Tween::Pause() const {
    if (TweenSlot* slot = Find()) slot->isPaused = true;
}

void Tween::Restart() const {
    if (TweenSystem* system = System()) system->Restart(*this);
}

void Tween::Kill(bool complete) const {
    if (TweenSystem* system = System()) system->Kill(*this, complete);
}

bool Tween::IsActive() const {
    return Find() != nullptr;
}

bool Tween::IsPlaying() const {
    const TweenSlot* slot = Find();
    // Only the pause flag is asked, so a tween still in its delay reads as playing.
    return slot && !slot->isPaused;
}

Sequence Sequence::Append(Tween tween) const {
    // The flag tells the two ways of adding apart: false puts the tween after the chain so far,
    // true, as in Join, beside the last item.
    if (TweenSystem* system = System()) system->Append(*this, tween, false);
    return *this;
}

Sequence Sequence::Join(Tween tween) const {
    if (TweenSystem* system = System()) system->Append(*this, tween, true);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (TweenSystem* system = System()) system->AppendInterval(*this, seconds);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    if (TweenSystem* system = System()) system->AppendCallback(*this, std::move(callback));
    return *this;
}

}  // namespace engine
