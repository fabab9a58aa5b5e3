/*
 * Builds chains of tweens and plays them. The append calls lay out entries on one timeline, each
 * with a start time and a span, and do nothing once the chain has started. While playing,
 * AdvanceChain cuts a step into passes over single loops, SweepChain picks the entries each pass
 * meets, and PlayChild puts one tween at its time and runs its callbacks. Chained tweens keep
 * slots of their own, marked with their parent.
 */
#include <algorithm>
#include <utility>

#include "engine/tween/tween_system.h"
#include "engine/tween/tween_time.h"

namespace engine {

// ---- building ----------------------------------------------------------------------------

SequenceTrack* TweenSystem::EditableChain(Sequence sequence) {
    TweenSlot* slot = Find(sequence);
    return slot && !slot->isStarted ? std::get_if<SequenceTrack>(&slot->track) : nullptr;
}

void TweenSystem::Append(Sequence sequence, Tween tween, bool isJoin) {
    SequenceTrack* chain = EditableChain(sequence);
    TweenSlot* child = Find(tween);
    if (!chain || !child || child->isStarted || child->parent != TweenSlot::kNoParent ||
        std::holds_alternative<SequenceTrack>(child->track)) {
        return;
    }
    TweenSlot& owner = slots_[sequence.slot()];
    double at = isJoin ? chain->lastAt : owner.duration;
    // A delay of 0.5 s and 3 loops of 2 s give a span of 6.5 s. An endless tween counts as one
    // loop, which keeps the chain's length finite.
    double span = child->delay + child->duration * std::max(1, child->loops);
    child->parent = sequence.slot();
    chain->entries.push_back({tween.slot(), tween.generation(), at, span, {}});
    chain->lastAt = at;
    owner.duration = std::max(owner.duration, at + span);
}

void TweenSystem::AppendInterval(Sequence sequence, float seconds) {
    if (SequenceTrack* chain = EditableChain(sequence)) {
        TweenSlot& owner = slots_[sequence.slot()];
        // A join after an interval starts with the gap: after 1 s of tweens and a 0.5 s interval
        // it goes at 1 s.
        chain->lastAt = owner.duration;
        owner.duration += std::max(0.0f, seconds);
    }
}

void TweenSystem::AppendCallback(Sequence sequence, std::function<void()> callback) {
    if (SequenceTrack* chain = EditableChain(sequence)) {
        double at = slots_[sequence.slot()].duration;
        chain->entries.push_back({0, 0, at, 0, std::move(callback)});
        chain->lastAt = at;
    }
}

// ---- playing -----------------------------------------------------------------------------

// From one time after the delay to a later one. Loops skipped whole in one step are passed
// over silently; a restarting loop first rewinds every tween of the chain, the earliest last.
void TweenSystem::AdvanceChain(uint32_t index, double from, double to) {
    const TweenSlot& slot = slots_[index];
    // With restarting loops of 2 s, a step from 1.5 to 4.5 plays 1.5 to 2, silently rewinds 2 to
    // 0, then plays 0 to 0.5.
    int64_t first = LoopAt(from, slot.duration);
    int64_t last = LoopAt(to, slot.duration);
    if (first == last) {
        SweepChain(index, InLoop(slot, first, from), InLoop(slot, first, to), false);
        return;
    }
    double firstEnd = InLoop(slot, first, slot.duration * double(first + 1));
    double lastStart = InLoop(slot, last, slot.duration * double(last));
    SweepChain(index, InLoop(slot, first, from), firstEnd, false);
    if (slot.isKilled) return;
    SweepChain(index, firstEnd, lastStart, true);
    auto& chain = std::get<SequenceTrack>(slots_[index].track);
    // Setting this for a yoyo would run callbacks at time 0 twice at the turn.
    if (slot.loopType == LoopType::Restart) chain.isAtStart = true;
    SweepChain(index, lastStart, InLoop(slot, last, to), false);
}

// Plays the chain's items met between two times of one loop, in their order when going
// forwards and in reverse when going back. A silent sweep only sets values.
void TweenSystem::SweepChain(uint32_t index, double from, double to, bool isSilent) {
    TweenSlot& owner = slots_[index];
    auto& chain = std::get<SequenceTrack>(owner.track);
    bool isForward = to >= from;
    double low = std::min(from, to);
    double high = std::max(from, to);
    std::size_t count = chain.entries.size();
    for (std::size_t j = 0; j < count && !owner.isKilled; ++j) {
        const SequenceEntry& entry = chain.entries[isForward ? j : count - 1 - j];
        if (!entry.callback) {
            // Both ends count, so a tween that ended within the step still gets its final value:
            // one lasting from 1 to 2 is put at its end by a sweep from 1.9 to 2.3.
            if (entry.at <= high && entry.at + entry.span >= low) {
                PlayChild(entry, to - entry.at, isSilent);
            }
            continue;
        }
        // The starting time is left out because the sweep before ended on it. isAtStart lets the
        // first forward sweep include it, or callbacks at time 0 would be missed.
        bool isCrossed =
            isForward ? (entry.at > from || (entry.at == from && chain.isAtStart)) && entry.at <= to
                      : entry.at >= to && entry.at < from;
        if (isCrossed && !isSilent) entry.callback();
    }
    if (isForward && !isSilent) chain.isAtStart = false;
}

// Sets one tween of a chain to `time` after the tween's place in it.
void TweenSystem::PlayChild(const SequenceEntry& entry, double time, bool isSilent) {
    TweenSlot* child = Find({entry.slot, entry.generation});
    if (!child) return;
    if (child->hasTarget && !child->target) {
        KillTree(entry.slot);
        return;
    }
    if (!child->isStarted) {
        // Start values are read only once the delay is over, so they include what earlier tweens
        // of the chain have done.
        if (time < child->delay - kTweenTimeSlack) return;
        child->isStarted = true;
        StartTrack(child->track, child->isRelative);
    }
    double playTime = entry.span - child->delay;
    double t = std::clamp(time - child->delay, 0.0, playTime);
    bool isEnd = t >= playTime - kTweenTimeSlack;
    child->position = isEnd ? playTime : t;
    child->loop = LoopNear(child->position, child->duration, child->loop);
    ApplyTrack(child->track, EasedAt(*child, child->loop, child->position));
    // Moving back from the end clears the flag, so onComplete runs once per pass and not at each
    // sweep that touches the end.
    bool wasComplete = std::exchange(child->isComplete, isEnd);
    if (isSilent) return;
    if (child->onUpdate) child->onUpdate();
    if (isEnd && !wasComplete && !child->isKilled && child->onComplete) child->onComplete();
}

}  // namespace engine
