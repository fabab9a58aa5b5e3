#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/object.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_slot.h"
#include "engine/tween/tween_track.h"

namespace engine {

// Runs every tween of one world, in creation order, once per frame. Tweens live in a slot
// table that keeps its place while callbacks run: a callback may create and kill tweens,
// itself included; what it creates first moves on the next Update, what it kills is released
// at the end of this one. Steady frames allocate nothing.
class TweenSystem {
public:
    TweenSystem();
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // Moves every playing tween on by `dt` game seconds, or `unscaledDt` real seconds.
    void Update(float dt, float unscaledDt);

    // A tween of `track` over `duration` seconds. While `target` is set, the tween lasts no
    // longer than it: once the target is destroyed the tween is dropped without completing.
    Tween Add(Object* target, TweenTrack track, float duration);
    Sequence AddSequence();

    void Kill(Tween tween, bool complete = false);
    void Restart(Tween tween);
    // Kills without completing every tween of `target`; a tween of a component counts as one
    // of its game object, and a chain holding any of them goes as a whole.
    void KillTweensOf(const Object& target);
    bool IsTweening(const Object& target) const;
    bool IsActive(Tween tween) const { return Find(tween) != nullptr; }

private:
    friend class Tween;
    friend class Sequence;

    TweenSlot* Find(Tween tween);
    const TweenSlot* Find(Tween tween) const;
    uint32_t TakeSlot();
    void ReleaseKilled();
    void KeepStorage(TweenSlot& slot);
    void Step(uint32_t index, float dt);
    void Rewind(uint32_t index);
    void Advance(uint32_t index, double time, bool isCompleting);
    void MoveTo(uint32_t index, double time);
    void Finish(uint32_t index);
    void KillTree(uint32_t index);
    bool IsOfTarget(const TweenSlot& slot, const Object& target) const;

    // Chains; in tween_sequence.cpp.
    void Append(Sequence sequence, Tween tween, bool isJoin);
    void AppendInterval(Sequence sequence, float seconds);
    void AppendCallback(Sequence sequence, std::function<void()> callback);
    SequenceTrack* EditableChain(Sequence sequence);
    void AdvanceChain(uint32_t index, double from, double to);
    void SweepChain(uint32_t index, double from, double to, bool isSilent);
    void PlayChild(const SequenceEntry& entry, double time, bool isSilent);

    std::deque<TweenSlot> slots_;    // a deque keeps slots in place while it grows
    std::vector<uint32_t> order_;    // slots in creation order
    std::vector<uint32_t> pending_;  // made since the last Update began
    std::vector<uint32_t> freeSlots_;
    std::vector<std::vector<SequenceEntry>> spareEntries_;
    std::vector<std::vector<Vec3>> sparePoints_;
    bool hasKilled_ = false;  // since the last release
};

}  // namespace engine
