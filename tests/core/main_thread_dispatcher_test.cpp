/*
 * Checks the queue that carries jobs from other threads to the main one. Dispatch only stores a
 * job; the dispatcher component runs the stored jobs during world.Step, so tests step the world to
 * see an effect. The queue is shared by the static Dispatch calls and belongs to the current
 * instance, which empties it when destroyed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/main_thread_dispatcher.h"
#include "engine/game_object.h"
#include "engine/world.h"

namespace {

using Core::Threading::MainThreadDispatcher;

class MainThreadDispatcherTest : public ::testing::Test {
protected:
    // The world member already exists here, so the instance is created inside it.
    void SetUp() override { dispatcher = MainThreadDispatcher::Instance(); }
    engine::World world;
    MainThreadDispatcher* dispatcher = nullptr;
};

TEST_F(MainThreadDispatcherTest, JobFromABackgroundThreadRunsInTheNextFramesPass) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id ranOn;
    uint64_t ranInFrame = 0;
    std::thread background([&] {
        MainThreadDispatcher::Dispatch([&] {
            ranOn = std::this_thread::get_id();
            ranInFrame = world.time().frameCount;
        });
    });
    background.join();
    // The join proves that Dispatch has returned, and the job still has not run: it waits for a
    // step.
    EXPECT_EQ(ranInFrame, 0u);

    world.Step(1.0f / 60);
    EXPECT_EQ(ranInFrame, 1u);
    EXPECT_EQ(ranOn, mainThread);
}

TEST_F(MainThreadDispatcherTest, JobsDispatchedByARunningJobJoinTheSamePass) {
    std::vector<std::string> ran;
    MainThreadDispatcher::Dispatch([&ran] {
        ran.push_back("outer");
        MainThreadDispatcher::Dispatch([&ran] { ran.push_back("inner"); });
    });
    // A single step must run both jobs, so the pass goes on until the queue is empty and does not
    // stop at the jobs it began with.
    world.Step(1.0f / 60);
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(MainThreadDispatcherTest, DuplicateLeavesTheQueueToTheInstance) {
    int runs = 0;
    MainThreadDispatcher::Dispatch([&runs] { ++runs; });
    world.activeScene().CreateObject("Second")->AddComponent<MainThreadDispatcher>();
    world.Step(1.0f / 60);  // the duplicate goes at the end of this frame
    // Sent after the duplicate has gone: its removal must neither clear nor close the queue.
    MainThreadDispatcher::Dispatch([&runs] { ++runs; });
    world.Step(1.0f / 60);
    EXPECT_EQ(runs, 2);
}

TEST_F(MainThreadDispatcherTest, DestroyingTheInstanceEmptiesTheQueue) {
    int runs = 0;
    MainThreadDispatcher::Dispatch([&runs] { ++runs; });
    dispatcher->gameObject().SetActive(false);  // no pass runs before it goes
    world.Destroy(dispatcher->gameObject());
    world.Step(1.0f / 60);

    // A new instance would run whatever was left in the queue, so runs staying 0 proves that the
    // job was dropped.
    MainThreadDispatcher::Instance();
    world.Step(1.0f / 60);
    EXPECT_EQ(runs, 0);
}

TEST(MainThreadDispatcherArgumentTest, AnEmptyJobIsAnArgumentError) {
    try {
        // There is no world in this test, so the argument has to be checked without needing an
        // instance.
        MainThreadDispatcher::Dispatch({});
        FAIL() << "no error for an empty job";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "action");
    }
}

}  // namespace
