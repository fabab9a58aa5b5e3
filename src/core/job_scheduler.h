#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <queue>
#include <thread>

namespace Core::Threading {

// Runs queued jobs one after another on a worker thread of its own, started at construction.
class JobScheduler {
public:
    using Job = std::function<void()>;

    JobScheduler();
    ~JobScheduler();
    JobScheduler(const JobScheduler&) = delete;
    JobScheduler& operator=(const JobScheduler&) = delete;

    // Appends a job; callable from any thread. Throws std::invalid_argument for an empty one.
    void ScheduleJob(Job action);
    // Drops the jobs not yet run and stops the worker, waiting for a running job to end.
    void Dispose();

    std::atomic<bool> isEnabled{true};
    std::atomic<int> threadSleepTime{10};  // milliseconds between looks at an empty queue

private:
    void Work();
    bool TryTake(Job& job);

    std::queue<Job> _scheduledJobs;
    std::mutex _lock;
    std::thread _jobThread;
};

}  // namespace Core::Threading
