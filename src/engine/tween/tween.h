#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/ease.h"

namespace engine {

struct TweenSlot;

enum class LoopType { Restart, Yoyo };

// A small value naming one tween of the current world. It reads as inactive once its tween
// completed or was killed; every call on an inactive handle does nothing. Setters return the
// handle so that they chain; a new tween makes its first step on the next TweenSystem::Update,
// so setters chained at creation apply before it moves.
class Tween {
public:
    Tween() = default;
    Tween(uint32_t slot, uint32_t generation) : slot_(slot), generation_(generation) {}

    Tween SetEase(Ease ease) const;  // OutQuad unless set
    Tween SetDelay(float seconds) const;
    // The end value becomes an offset from the value read when the tween starts.
    Tween SetRelative(bool isRelative = true) const;
    // `count` plays in all; -1 plays forever. Yoyo plays every second loop backwards.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    // Runs on real time, so that it moves while the game's time scale is 0.
    Tween SetUnscaledTime(bool isUnscaled = true) const;
    // Called after every step that moved the tween.
    Tween OnUpdate(std::function<void()> callback) const;
    // Called once, after the last step set the exact end value.
    Tween OnComplete(std::function<void()> callback) const;

    void Play() const;
    void Pause() const;
    // Plays again from the beginning at its next step, delay included, with the start values
    // read before. A completed tween is gone: make a new one to play it again.
    void Restart() const;
    // Ends the tween; with `complete` it first jumps to its end and runs its completion.
    void Kill(bool complete = false) const;

    bool IsActive() const;
    bool IsPlaying() const;

    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return generation_; }
    friend bool operator==(Tween a, Tween b) = default;

private:
    TweenSlot* Find() const;

    uint32_t slot_ = 0;
    uint32_t generation_ = 0;  // 0 never names a tween
};

// A chain of tweens, pauses and callbacks on one timeline. Build it before its first step:
// what is added later is ignored, as are tweens that already started or belong to another
// chain. A tween in a chain is played by the chain alone; its own loops count (forever counts
// as once), its ease, delay and callbacks keep working. The chain's own time runs linearly.
class Sequence : public Tween {
public:
    using Tween::Tween;

    // At the end of the chain so far.
    Sequence Append(Tween tween) const;
    // At the start of the item added last, alongside it.
    Sequence Join(Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
};

}  // namespace engine
