/*
 * Steps through a first-in, first-out queue of shared states and notifies subscribers as states
 * start, complete or run out.
 */
#include "core/state_handler.h"

#include <stdexcept>
#include <utility>

namespace Core::StateModule::Core {

StateHandler& StateHandler::AddState(StatePtr state) {
    if (!state) throw std::invalid_argument("state");
    _stateQueue.push(std::move(state));
    return *this;
}

StateHandler::StatePtr StateHandler::Next() {
    // Completion comes first, so its listeners still see the finished state as current and the
    // following one as the queue's head.
    CompleteCurrentState();
    if (_stateQueue.empty()) {
        OnStateQueueEmptiedEvent.Notify();
        return nullptr;
    }
    // Made current before Begin runs, so both Begin and the listeners already see it through
    // GetCurrentState.
    _currentState = std::move(_stateQueue.front());
    _stateQueue.pop();
    _currentState->Begin();
    OnNewStateStartedEvent.Notify(*_currentState);
    return _currentState;
}

void StateHandler::CompleteCurrentState() {
    if (!_currentState) return;
    _currentState->Complete();
    OnStateCompletedEvent.Notify(*_currentState);
}

StateHandler::StatePtr StateHandler::PeekNextState() const {
    return _stateQueue.empty() ? nullptr : _stateQueue.front();
}

void StateHandler::Dispose() {
    _stateQueue = {};
    OnNewStateStartedEvent.Clear();
    OnStateCompletedEvent.Clear();
    OnStateQueueEmptiedEvent.Clear();
}

}  // namespace Core::StateModule::Core
