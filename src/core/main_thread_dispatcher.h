#pragma once

#include <functional>
#include <mutex>
#include <queue>

#include "core/singleton.h"

namespace Core::Threading {

// Hands work from any thread to the main thread: dispatched jobs run in the next Update of the
// scene's dispatcher. The queue is shared by all instances.
class MainThreadDispatcher : public Patterns::Creational::Singleton<MainThreadDispatcher> {
public:
    using Job = std::function<void()>;

    // Appends a job; callable from any thread. Throws std::invalid_argument for an empty one.
    static void Dispatch(Job action);

    // Runs the queue until it is empty; jobs dispatched by a running job join the same pass.
    void Update() override;
    void OnDestroy() override;

protected:
    virtual void DestroySafely();

private:
    static std::queue<Job>& ExecutionQueue();
    static std::recursive_mutex& QueueLock();
};

}  // namespace Core::Threading
