/*
 * Checks a queue of states that is advanced by hand. Each call of Next completes the current
 * state, if there is one still running, then begins the next one or reports that the queue is
 * empty. NamedState and the fixture's subscribers write to one journal, so a single comparison
 * covers the order of the states' own steps and the handler's notices. Two further tests cover
 * subscribing from several threads and unsubscribing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/state_handler.h"

namespace {

using Core::StateModule::Core::StateHandler;
using Core::StateModule::Models::IState;

// Writes its steps and the handler's notices into one shared journal.
class NamedState : public IState {
public:
    // Keeps a reference to the journal, which therefore has to outlive the state.
    NamedState(std::string stateName, std::vector<std::string>& journal)
        : name(std::move(stateName)), journal_(journal) {}
    void Begin() override { journal_.push_back("begin " + name); }
    void Complete() override { journal_.push_back("complete " + name); }
    std::string name;

private:
    std::vector<std::string>& journal_;
};

class StateHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        handler.OnNewStateStartedEvent.Subscribe([this](IState& s) { Note("started", s); });
        handler.OnStateCompletedEvent.Subscribe([this](IState& s) { Note("completed", s); });
        handler.OnStateQueueEmptiedEvent.Subscribe([this] { journal.push_back("emptied"); });
    }
    void Note(const char* what, IState& state) {
        // The cast holds because the fixture's tests add no other kind of state than NamedState.
        journal.push_back(std::string(what) + " " + static_cast<NamedState&>(state).name);
    }
    std::shared_ptr<NamedState> Make(const char* name) {
        return std::make_shared<NamedState>(name, journal);
    }

    // Declared before handler and so destroyed after it: states still held by the handler refer to
    // this journal.
    std::vector<std::string> journal;
    StateHandler handler;
};

TEST_F(StateHandlerTest, NextOnAnEmptyHandlerOnlyReportsTheEmptyQueue) {
    EXPECT_EQ(handler.Next(), nullptr);
    EXPECT_EQ(journal, std::vector<std::string>{"emptied"});
    EXPECT_EQ(handler.GetCurrentState(), nullptr);
}

TEST_F(StateHandlerTest, TwoStatesThroughThreeNextCalls) {
    auto a = Make("A");
    auto b = Make("B");
    // AddState returns the handler, which allows the chain; states begin in the order they were
    // added.
    handler.AddState(a).AddState(b);
    EXPECT_EQ(handler.PeekNextState(), a);

    EXPECT_EQ(handler.Next(), a);
    EXPECT_EQ(handler.Next(), b);
    // The third call still has work to do: it completes B before it finds the queue empty and
    // returns null.
    EXPECT_EQ(handler.Next(), nullptr);
    // A state's own step comes before the notice about it, and A is completed in full before B
    // begins.
    EXPECT_EQ(journal, (std::vector<std::string>{"begin A", "started A", "complete A",
                                                 "completed A", "begin B", "started B",
                                                 "complete B", "completed B", "emptied"}));
    // The last state stays current after its completion, so a current state is no proof that one
    // is still running.
    EXPECT_EQ(handler.GetCurrentState(), b);
    EXPECT_EQ(handler.PeekNextState(), nullptr);
}

TEST_F(StateHandlerTest, DisposeDropsQueuedStatesAndSubscribers) {
    handler.AddState(Make("A"));
    handler.Dispose();
    EXPECT_EQ(handler.Next(), nullptr);
    // The journal would show begin A if the queued state had survived, and emptied if the
    // subscriber had.
    EXPECT_TRUE(journal.empty());
}

TEST_F(StateHandlerTest, ANullStateIsAnArgumentError) {
    try {
        handler.AddState(nullptr);
        FAIL() << "no error for a null state";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "state");
    }
}

TEST(StateHandlerNotificationTest, SubscribersFromManyThreadsAreAllKept) {
    StateHandler handler;
    int calls = 0;  // only the main thread notifies
    std::vector<std::thread> threads;
    threads.reserve(4);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&handler, &calls] {
            for (int i = 0; i < 50; ++i) {
                handler.OnStateQueueEmptiedEvent.Subscribe([&calls] { ++calls; });
            }
        });
    }
    for (auto& thread : threads) {
        // Joining first makes sure that the subscriptions are complete before Next notifies, and
        // that calls is touched by one thread.
        thread.join();
    }
    handler.Next();
    // Four threads with 50 subscriptions each; a lower count would mean that concurrent calls lost
    // some.
    EXPECT_EQ(calls, 200);
}

TEST(StateHandlerNotificationTest, UnsubscribedListenerIsNotCalled) {
    StateHandler handler;
    int calls = 0;
    // The returned id is the handle for unsubscribing, as a lambda cannot be compared to find it
    // again.
    int id = handler.OnStateQueueEmptiedEvent.Subscribe([&calls] { ++calls; });
    handler.OnStateQueueEmptiedEvent.Unsubscribe(id);
    handler.Next();
    EXPECT_EQ(calls, 0);
}

}  // namespace
