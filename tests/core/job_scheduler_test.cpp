/*
 * Checks that scheduled jobs run one after another on a thread other than the caller's, that
 * Dispose clears isEnabled, and that an empty job is refused in the calling thread.
 */
#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/job_scheduler.h"

namespace {

using Core::Threading::JobScheduler;

TEST(JobSchedulerTest, RunsJobsInOrderOnItsWorker) {
    JobScheduler scheduler;
    std::vector<int> order;  // written by the worker only, read after the last job signals
    std::vector<std::thread::id> threads;
    std::promise<void> done;
    for (int i = 0; i < 3; ++i) {
        // The index is captured by value, since the loop moves on before the worker may get to the
        // job.
        scheduler.ScheduleJob([&order, &threads, i] {
            order.push_back(i);
            threads.push_back(std::this_thread::get_id());
        });
    }
    // Queued last, so its signal means the three jobs before it are finished.
    scheduler.ScheduleJob([&done] { done.set_value(); });
    done.get_future().wait();

    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    for (std::thread::id id : threads) {
        EXPECT_NE(id, std::this_thread::get_id());
    }
    scheduler.Dispose();
    EXPECT_FALSE(scheduler.isEnabled);
}

TEST(JobSchedulerTest, AnEmptyJobIsAnArgumentError) {
    JobScheduler scheduler;
    try {
        scheduler.ScheduleJob({});
        FAIL() << "no error for an empty job";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "action");
    }
}

}  // namespace
