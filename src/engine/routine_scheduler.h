#pragma once

#include <coroutine>
#include <cstdint>
#include <vector>

#include "engine/object.h"
#include "engine/routine.h"

namespace engine {

class Component;

// Runs timed routines. Routines live in slots; a routine stopped while it waits simply leaves
// its slot, so nothing can resume a destroyed coroutine. A routine stopped while it runs (it
// deactivated its own object, say) is destroyed as soon as it next suspends.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAllOf(const Component& owner);
    std::size_t LiveCount() const { return liveCount_; }

    // The frame being run and its clocks; waits set during a frame resume in a later one
    // (but for the end-of-frame wait).
    void SetClock(uint64_t frame, double gameTime, double realTime);
    void ResumeTimed();
    void ResumeEndOfFrame();

    // The scheduler of the current world; routines that await a child routine use it.
    static RoutineScheduler* Current();
    static void SetCurrent(RoutineScheduler* scheduler);

    RoutineHandle StartChild(RoutineHandle parent, Routine child);

private:
    using CoHandle = std::coroutine_handle<Routine::promise_type>;

    struct Slot {
        CoHandle coroutine;
        Handle<Component> owner;
        const Component* ownerKey = nullptr;  // for StopAllOf while the owner dies
        uint32_t generation = 1;
        uint64_t waitFrame = 0;
        double wakeTime = 0;
        bool isLive = false;
        bool isRunning = false;
        bool isStopRequested = false;
    };

    Slot* Find(RoutineHandle handle);
    const Slot* Find(RoutineHandle handle) const;
    RoutineHandle Take(Component& owner, CoHandle coroutine);
    void Resume(uint32_t index);
    void AfterSuspend(uint32_t index);
    void Free(uint32_t index);
    bool IsDue(const Slot& slot) const;

    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::size_t liveCount_ = 0;
    uint64_t currentFrame_ = 0;
    double currentGameTime_ = 0;
    double currentRealTime_ = 0;
};

}  // namespace engine
