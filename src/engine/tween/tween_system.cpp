/*
 * Keeps tweens in a table of reusable slots and moves them on each frame. Update takes in the
 * tweens created since the last one, steps those that no chain plays, and finally releases the
 * killed. A step goes through Advance, which reads the start values once, lets MoveTo set the new
 * value, then runs callbacks and finishes the tween at its end. Killing only marks slots, since
 * callbacks may kill or create tweens while references to slots are in use.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>
#include <utility>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/tween/tween_time.h"

namespace engine {

// ---- slots -------------------------------------------------------------------------------

namespace {

template <class T>
void Keep(std::vector<T>& items, std::vector<std::vector<T>>& spares) {
    if (items.capacity() == 0) return;
    // Clearing destroys the elements but keeps the capacity, which is what the spare list is for.
    items.clear();
    spares.push_back(std::move(items));
}

template <class T>
void Reuse(std::vector<T>& items, std::vector<std::vector<T>>& spares) {
    if (spares.empty()) return;
    items = std::move(spares.back());
    spares.pop_back();
}

// Swings of a shake of up to 64 segments, ready before the first shake of a game.
constexpr std::size_t kReservedShakePoints = 65;

}  // namespace

TweenSystem::TweenSystem() {
    sparePoints_.emplace_back().reserve(kReservedShakePoints);
}

const TweenSlot* TweenSystem::Find(Tween tween) const {
    if (tween.slot() >= slots_.size()) return nullptr;
    const TweenSlot& slot = slots_[tween.slot()];
    // A released slot gets a new generation, so an old handle to a reused slot finds nothing. A
    // killed tween is not found either, even while its slot awaits release.
    bool isNamed = slot.isLive && slot.generation == tween.generation();
    return isNamed && !slot.isKilled ? &slot : nullptr;
}

TweenSlot* TweenSystem::Find(Tween tween) {
    return const_cast<TweenSlot*>(std::as_const(*this).Find(tween));
}

uint32_t TweenSystem::TakeSlot() {
    if (freeSlots_.empty()) {
        slots_.emplace_back();
        freeSlots_.push_back(static_cast<uint32_t>(slots_.size() - 1));
    }
    uint32_t index = freeSlots_.back();
    freeSlots_.pop_back();
    slots_[index].isLive = true;
    pending_.push_back(index);
    return index;
}

// Killed slots are cleared only here, after every callback of the frame has returned.
void TweenSystem::ReleaseKilled() {
    if (!hasKilled_) return;
    // Those made during this Update are released at the next.
    hasKilled_ = std::any_of(pending_.begin(), pending_.end(),
                             [this](uint32_t index) { return slots_[index].isKilled; });
    // Closes the gaps in place, which keeps the survivors in creation order.
    std::size_t kept = 0;
    for (uint32_t index : order_) {
        TweenSlot& slot = slots_[index];
        if (!slot.isKilled) {
            order_[kept++] = index;
            continue;
        }
        uint32_t generation = slot.generation + 1;
        // Must come before the reset, which would free the vectors.
        KeepStorage(slot);
        slot = TweenSlot{};
        slot.generation = generation;
        freeSlots_.push_back(index);
    }
    order_.resize(kept);
}

Tween TweenSystem::Add(Object* target, TweenTrack track, float duration) {
    uint32_t index = TakeSlot();
    TweenSlot& slot = slots_[index];
    slot.track = std::move(track);
    if (auto* shake = std::get_if<ShakeTrack>(&slot.track)) Reuse(shake->points, sparePoints_);
    slot.duration = std::max(0.0f, duration);
    slot.target = target;
    // Tells a tween made without a target from one whose target has died, as the handle is null in
    // both cases.
    slot.hasTarget = target != nullptr;
    return {index, slot.generation};
}

// A chain's entry list and a shake's swings go back to spare lists when their slot is
// released, so that tweens made in steady play reuse the storage of earlier ones.
void TweenSystem::KeepStorage(TweenSlot& slot) {
    if (auto* chain = std::get_if<SequenceTrack>(&slot.track)) Keep(chain->entries, spareEntries_);
    if (auto* shake = std::get_if<ShakeTrack>(&slot.track)) Keep(shake->points, sparePoints_);
}

Sequence TweenSystem::AddSequence() {
    uint32_t index = TakeSlot();
    SequenceTrack chain;
    Reuse(chain.entries, spareEntries_);
    slots_[index].track = std::move(chain);
    return {index, slots_[index].generation};
}

// ---- stepping ----------------------------------------------------------------------------

void TweenSystem::Update(float dt, float unscaledDt) {
    order_.insert(order_.end(), pending_.begin(), pending_.end());
    pending_.clear();
    // Tweens made from here on wait in pending_, so order_ holds still during the walk.
    for (uint32_t index : order_) {
        const TweenSlot& slot = slots_[index];
        // A chain sets the times of its own tweens; stepping them here as well would move them
        // twice.
        if (slot.isKilled || slot.isPaused || slot.parent != TweenSlot::kNoParent) continue;
        Step(index, slot.isUnscaled ? unscaledDt : dt);
    }
    ReleaseKilled();
}

void TweenSystem::Step(uint32_t index, float dt) {
    TweenSlot& slot = slots_[index];
    if (slot.hasTarget && !slot.target) {
        KillTree(index);
        return;
    }
    if (slot.isRestartRequested) Rewind(index);
    slot.elapsed += dt;
    if (slot.elapsed < slot.delay - kTweenTimeSlack) return;
    Advance(index, std::max(0.0, slot.elapsed - slot.delay), false);
}

void TweenSystem::Rewind(uint32_t index) {
    TweenSlot& slot = slots_[index];
    slot.isRestartRequested = false;
    // The start values are kept, so a restarted tween returns to its first start and does not read
    // a new one. A tween that has not started has set nothing to undo.
    if (slot.isStarted) {
        if (auto* chain = std::get_if<SequenceTrack>(&slot.track)) {
            double time = InLoop(slot, LoopAt(slot.position, slot.duration), slot.position);
            SweepChain(index, time, 0, true);
            chain->isAtStart = true;
        } else {
            ApplyTrack(slot.track, 0);
        }
    }
    slot.elapsed = 0;
    slot.position = 0;
}

void TweenSystem::Advance(uint32_t index, double time, bool isCompleting) {
    TweenSlot& slot = slots_[index];
    if (!slot.isStarted) {
        slot.isStarted = true;
        StartTrack(slot.track, slot.isRelative);
    }
    // An endless tween with 2 s loops, completed at position 5, goes to 6, the end of loop 2.
    // Stepped normally its end is infinite, so it is never done.
    double end = isCompleting ? CompletionTime(slot) : EndTime(slot);
    bool isDone = isCompleting || time >= end - kTweenTimeSlack;
    // While this is set, Kill(true) from a setter or a chain's callback only leaves a request, so
    // MoveTo is not entered again halfway. The request is met below, unless this step already
    // reaches the end.
    slot.isMoving = true;
    MoveTo(index, isDone ? end : time);
    slot.isMoving = false;
    if (slot.isKilled) return;
    if (slot.isCompleteRequested && !isDone) {
        Advance(index, slot.position, true);
        return;
    }
    if (slot.onUpdate && !isCompleting) slot.onUpdate();
    // Checked again because onUpdate may have killed or completed the tween.
    if (isDone && !slot.isKilled) Finish(index);
}

void TweenSystem::MoveTo(uint32_t index, double time) {
    TweenSlot& slot = slots_[index];
    if (std::holds_alternative<SequenceTrack>(slot.track)) {
        AdvanceChain(index, slot.position, time);
    } else {
        slot.loop = LoopNear(time, slot.duration, slot.loop);
        ApplyTrack(slot.track, EasedAt(slot, slot.loop, time));
    }
    // Stored last because AdvanceChain sweeps from the old position.
    slot.position = time;
}

void TweenSystem::Finish(uint32_t index) {
    // Killing first makes the handle inactive, so Kill or Restart called from onComplete does
    // nothing to this tween.
    KillTree(index);
    std::function<void()> done = std::move(slots_[index].onComplete);
    if (done) done();
}

// ---- killing -----------------------------------------------------------------------------

void TweenSystem::KillTree(uint32_t index) {
    TweenSlot& slot = slots_[index];
    slot.isKilled = true;
    hasKilled_ = true;
    if (const auto* chain = std::get_if<SequenceTrack>(&slot.track)) {
        for (const SequenceEntry& entry : chain->entries) {
            // Find passes over callback entries and tweens already killed.
            if (Find({entry.slot, entry.generation})) KillTree(entry.slot);
        }
    }
}

void TweenSystem::Kill(Tween tween, bool complete) {
    TweenSlot* slot = Find(tween);
    if (!slot) return;
    // With the target gone no end value can be set, so the tween is dropped without completing.
    if (!complete || (slot->hasTarget && !slot->target)) {
        KillTree(tween.slot());
    } else if (slot->isMoving) {
        slot->isCompleteRequested = true;
    } else {
        Advance(tween.slot(), slot->position, true);
    }
}

void TweenSystem::Restart(Tween tween) {
    TweenSlot* slot = Find(tween);
    // Tweens inside a chain cannot be restarted alone, as the chain's time decides theirs.
    if (!slot || slot->parent != TweenSlot::kNoParent) return;
    slot->isRestartRequested = true;
    slot->isPaused = false;
}

bool TweenSystem::IsOfTarget(const TweenSlot& slot, const Object& target) const {
    const Object* object = slot.hasTarget ? slot.target.Get() : nullptr;
    if (object == &target) return true;
    // A null object casts to null, so a tween without a target belongs to nothing.
    const auto* component = dynamic_cast<const Component*>(object);
    return component && static_cast<const Object*>(&component->gameObject()) == &target;
}

void TweenSystem::KillTweensOf(const Object& target) {
    for (const auto* list : {&order_, &pending_}) {
        for (uint32_t index : *list) {
            if (slots_[index].isKilled || !IsOfTarget(slots_[index], target)) continue;
            uint32_t root = index;
            while (slots_[root].parent != TweenSlot::kNoParent) {
                root = slots_[root].parent;
            }
            // Killing marks slots but leaves both lists alone, so the walk can go on.
            KillTree(root);
        }
    }
}

bool TweenSystem::IsTweening(const Object& target) const {
    for (const auto* list : {&order_, &pending_}) {
        for (uint32_t index : *list) {
            // Paused and delayed tweens count too, as does one inside a chain.
            if (!slots_[index].isKilled && IsOfTarget(slots_[index], target)) return true;
        }
    }
    return false;
}

}  // namespace engine
