/*
 * Runs queued jobs one after another on a worker thread that starts in the constructor. The queue
 * is shared under _lock; Dispose drops the waiting jobs, lets a running one finish and joins the
 * thread.
 */
#include "core/job_scheduler.h"

#include <chrono>
#include <stdexcept>

namespace Core::Threading {

JobScheduler::JobScheduler() : _jobThread([this] { Work(); }) {}

JobScheduler::~JobScheduler() {
    Dispose();
}

void JobScheduler::ScheduleJob(Job action) {
    if (!action) throw std::invalid_argument("action");
    std::lock_guard lock(_lock);
    _scheduledJobs.push(std::move(action));
}

void JobScheduler::Dispose() {
    {
        std::lock_guard lock(_lock);
        _scheduledJobs = {};
    }
    isEnabled = false;
    // After the first join the thread is no longer joinable, so the destructor may follow an
    // explicit Dispose.
    if (_jobThread.joinable()) _jobThread.join();
}

bool JobScheduler::TryTake(Job& job) {
    std::lock_guard lock(_lock);
    if (_scheduledJobs.empty()) return false;
    job = std::move(_scheduledJobs.front());
    _scheduledJobs.pop();
    return true;
}

void JobScheduler::Work() {
    while (isEnabled) {
        Job job;
        while (isEnabled && TryTake(job)) {
            if (job) job();  // run outside the lock so that jobs may schedule more
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(threadSleepTime.load()));
    }
}

}  // namespace Core::Threading
