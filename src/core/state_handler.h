#pragma once

#include <memory>
#include <queue>

#include "core/notification.h"
#include "core/state.h"

namespace Core::StateModule::Core {

// Runs queued states one after another: Next completes the running state and begins the head
// of the queue. Used from one thread; only subscribing to the notifications is thread-safe.
class StateHandler {
public:
    using StatePtr = std::shared_ptr<Models::IState>;

    // Appends a state and returns this handler so that calls chain. Throws
    // std::invalid_argument for a null state.
    StateHandler& AddState(StatePtr state);
    // The state begun, or null when the queue was empty (the completed state stays current).
    StatePtr Next();
    void CompleteCurrentState();
    StatePtr GetCurrentState() const { return _currentState; }
    // The head of the queue, or null when it is empty.
    StatePtr PeekNextState() const;
    // Drops the queued states and every subscriber.
    void Dispose();

    ::Core::Utility::Notification<Models::IState&> OnNewStateStartedEvent;
    ::Core::Utility::Notification<Models::IState&> OnStateCompletedEvent;
    ::Core::Utility::Notification<> OnStateQueueEmptiedEvent;

private:
    std::queue<StatePtr> _stateQueue;
    StatePtr _currentState;
};

}  // namespace Core::StateModule::Core
