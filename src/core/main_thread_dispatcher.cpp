#include "core/main_thread_dispatcher.h"

#include <stdexcept>

#include "engine/assets/component_registry.h"

namespace Core::Threading {

std::queue<MainThreadDispatcher::Job>& MainThreadDispatcher::ExecutionQueue() {
    static std::queue<Job> queue;
    return queue;
}

std::recursive_mutex& MainThreadDispatcher::QueueLock() {
    static std::recursive_mutex lock;
    return lock;
}

void MainThreadDispatcher::Dispatch(Job action) {
    if (!action) throw std::invalid_argument("action");
    std::lock_guard lock(QueueLock());
    ExecutionQueue().push(std::move(action));
}

void MainThreadDispatcher::Update() {
    // Held for the whole pass; re-entrant, so a running job may dispatch further jobs.
    std::lock_guard lock(QueueLock());
    auto& queue = ExecutionQueue();
    while (!queue.empty()) {
        Job job = std::move(queue.front());
        queue.pop();
        if (job) job();
    }
}

void MainThreadDispatcher::OnDestroy() {
    DestroySafely();
}

void MainThreadDispatcher::DestroySafely() {
    // A removed duplicate leaves the shared queue to the instance that stays.
    if (IsDuplicate()) return;
    std::lock_guard lock(QueueLock());
    ExecutionQueue() = {};
}

}  // namespace Core::Threading

SPINDREL_REGISTER_COMPONENT(Core::Threading::MainThreadDispatcher)
