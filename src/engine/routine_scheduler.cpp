/*
 * Runs coroutines that belong to components and decides when they go on. Start puts a coroutine in
 * a slot and runs it at once to its first suspension; AfterSuspend then either notes the wait or,
 * if the routine is done or stopped, frees the slot and resumes a parent waiting for it. SetClock
 * comes first in a frame, since ResumeTimed and AfterSuspend read the clocks it stored. A resumed
 * body may start routines and so move slots_, which is why slots are carried by index, not by
 * reference, across a resume.
 */
#include "engine/routine_scheduler.h"

#include "engine/component.h"

namespace engine {
namespace {
RoutineScheduler* currentScheduler = nullptr;
// Time sums of many frame steps carry rounding; a wait that is due to the microsecond is due.
constexpr double kTimeSlack = 1e-7;
}  // namespace

RoutineScheduler* RoutineScheduler::Current() {
    return currentScheduler;
}
void RoutineScheduler::SetCurrent(RoutineScheduler* scheduler) {
    currentScheduler = scheduler;
}

// The child starts inside the parent's suspension, in a slot of its own. The parent's promise
// keeps only its handle, which AfterSuspend compares when a routine ends and Free uses to stop the
// child along with its parent.
void Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
    RoutineScheduler* scheduler = RoutineScheduler::Current();
    promise_type& p = parent.promise();
    p.waitKind = WaitKind::Routine;
    p.waitRoutine = scheduler ? scheduler->StartChild(p.self, std::move(*this)) : RoutineHandle{};
}

RoutineScheduler::~RoutineScheduler() {
    for (Slot& slot : slots_) {
        if (slot.isLive && slot.coroutine) slot.coroutine.destroy();
    }
}

void RoutineScheduler::SetClock(uint64_t frame, double gameTime, double realTime) {
    currentFrame_ = frame;
    currentGameTime_ = gameTime;
    currentRealTime_ = realTime;
}

RoutineScheduler::Slot* RoutineScheduler::Find(RoutineHandle handle) {
    if (!handle || handle.slot >= slots_.size()) return nullptr;
    Slot& slot = slots_[handle.slot];
    // Free changes the generation, so handle {3, 1} finds nothing once slot 3 was freed, even when
    // a new routine with generation 2 sits there.
    return slot.isLive && slot.generation == handle.generation ? &slot : nullptr;
}

const RoutineScheduler::Slot* RoutineScheduler::Find(RoutineHandle handle) const {
    return const_cast<RoutineScheduler*>(this)->Find(handle);
}

RoutineHandle RoutineScheduler::Take(Component& owner, CoHandle coroutine) {
    uint32_t index;
    if (freeSlots_.empty()) {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    } else {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    }
    Slot& slot = slots_[index];
    slot.coroutine = coroutine;
    slot.owner = Handle<Component>(&owner);
    slot.ownerKey = &owner;
    slot.isLive = true;
    slot.isRunning = false;
    slot.isStopRequested = false;
    ++liveCount_;
    RoutineHandle handle{index, slot.generation};
    // Has to be set before the first resume: the body may await a child, and await_suspend names
    // the parent by this handle.
    coroutine.promise().self = handle;
    return handle;
}

// The body has run to its first suspension when this returns, so a routine that finished by then
// yields a handle that Find no longer knows.
RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.IsValid()) return {};
    RoutineHandle handle = Take(owner, routine.Release());
    Resume(handle.slot);
    return handle;
}

RoutineHandle RoutineScheduler::StartChild(RoutineHandle parent, Routine child) {
    Slot* parentSlot = Find(parent);
    Component* owner = parentSlot ? parentSlot->owner.Get() : nullptr;
    if (!owner || !child.IsValid()) return {};
    // The child gets its parent's owner, so StopAllOf reaches both.
    return Start(*owner, std::move(child));
}

void RoutineScheduler::Resume(uint32_t index) {
    slots_[index].isRunning = true;
    CoHandle coroutine = slots_[index].coroutine;
    coroutine.resume();
    AfterSuspend(index);
}

void RoutineScheduler::AfterSuspend(uint32_t index) {
    Slot& slot = slots_[index];
    slot.isRunning = false;
    if (slot.coroutine.done() || slot.isStopRequested) {
        // Copied before Free changes the generation: waiting parents hold this old value, and a
        // new routine that takes over the slot during the loop cannot match it.
        RoutineHandle finished{index, slot.generation};
        Free(index);
        // A parent waiting for this routine goes on at once, as if the child's body were its own.
        for (uint32_t i = 0; i < slots_.size(); ++i) {
            Slot& other = slots_[i];
            if (other.isLive && !other.isRunning &&
                other.coroutine.promise().waitKind == WaitKind::Routine &&
                other.coroutine.promise().waitRoutine == finished) {
                Resume(i);
            }
        }
        return;
    }
    Routine::promise_type& p = slot.coroutine.promise();
    slot.waitFrame = currentFrame_;
    slot.wakeTime = p.waitKind == WaitKind::RealSeconds ? currentRealTime_ + p.waitSeconds
                                                        : currentGameTime_ + p.waitSeconds;
}

void RoutineScheduler::Free(uint32_t index) {
    Slot& slot = slots_[index];
    // Read first, because the promise is destroyed with the coroutine.
    RoutineHandle child = slot.coroutine.promise().waitKind == WaitKind::Routine
                              ? slot.coroutine.promise().waitRoutine
                              : RoutineHandle{};
    slot.coroutine.destroy();
    slot.coroutine = {};
    slot.owner = nullptr;
    slot.ownerKey = nullptr;
    slot.isLive = false;
    // Generation 0 is skipped on overflow: 4294967295 is followed by 1.
    slot.generation = slot.generation + 1 == 0 ? 1 : slot.generation + 1;
    freeSlots_.push_back(index);
    --liveCount_;
    // Comes last, when this slot is already released. It recurses down a chain of waiting
    // children; a child that has ended is simply not found.
    Stop(child);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    Slot* slot = Find(handle);
    if (!slot) return;
    if (slot->isRunning) {
        // A running coroutine must not be destroyed from within its own body, so AfterSuspend
        // frees it later.
        slot->isStopRequested = true;
    } else {
        Free(handle.slot);
    }
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        if (slot.isLive && slot.ownerKey == &owner) Stop({i, slot.generation});
    }
}

bool RoutineScheduler::IsDue(const Slot& slot) const {
    // A wait set in frame 10 can pass this test in frame 11 at the earliest.
    if (!slot.isLive || slot.isRunning || slot.waitFrame >= currentFrame_) return false;
    switch (slot.coroutine.promise().waitKind) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            return true;
        case WaitKind::GameSeconds:
            // A wait of 0.5 s set at game time 2.0 has the wake time 2.5 and already counts as
            // over at 2.49999995.
            return currentGameTime_ + kTimeSlack >= slot.wakeTime;
        case WaitKind::RealSeconds:
            return currentRealTime_ + kTimeSlack >= slot.wakeTime;
        case WaitKind::EndOfFrame:
        case WaitKind::Routine:
            return false;
    }
    return false;
}

void RoutineScheduler::ResumeTimed() {
    // Routines started during this pass wait at least until the next frame, so the bound taken
    // here covers every routine that can be due.
    const auto count = static_cast<uint32_t>(slots_.size());
    for (uint32_t i = 0; i < count; ++i) {
        if (!IsDue(slots_[i])) continue;
        if (!slots_[i].owner) {
            Free(i);
            continue;
        }
        Resume(i);
    }
}

void RoutineScheduler::ResumeEndOfFrame() {
    const auto count = static_cast<uint32_t>(slots_.size());
    for (uint32_t i = 0; i < count; ++i) {
        Slot& slot = slots_[i];
        // Unlike in IsDue, no frame number is compared, so an end-of-frame wait set during this
        // frame ends in it.
        if (!slot.isLive || slot.isRunning ||
            slot.coroutine.promise().waitKind != WaitKind::EndOfFrame) {
            continue;
        }
        if (!slot.owner) {
            Free(i);
            continue;
        }
        Resume(i);
    }
}

}  // namespace engine
