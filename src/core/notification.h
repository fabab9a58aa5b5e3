#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Core::Utility {

// A list of listeners called in the order they subscribed. Subscribing and unsubscribing are
// safe from any thread: each replaces the whole list under a short lock, and Notify calls a
// snapshot outside it, so a listener may subscribe or unsubscribe while being called.
template <class... Args>
class Notification {
public:
    using Listener = std::function<void(Args...)>;

    // Returns the id to unsubscribe with.
    int Subscribe(Listener listener) {
        std::lock_guard lock(_mutex);
        auto next = std::make_shared<List>(_listeners ? *_listeners : List{});
        int id = _nextId++;
        next->emplace_back(id, std::move(listener));
        _listeners = std::move(next);
        return id;
    }

    void Unsubscribe(int id) {
        std::lock_guard lock(_mutex);
        if (!_listeners) return;
        auto next = std::make_shared<List>();
        for (const auto& entry : *_listeners) {
            if (entry.first != id) next->push_back(entry);
        }
        _listeners = std::move(next);
    }

    void Clear() {
        std::lock_guard lock(_mutex);
        _listeners.reset();
    }

    void Notify(Args... args) const {
        std::shared_ptr<const List> snapshot;
        {
            std::lock_guard lock(_mutex);
            snapshot = _listeners;
        }
        if (!snapshot) return;
        for (const auto& entry : *snapshot) {
            if (entry.second) entry.second(args...);
        }
    }

private:
    using List = std::vector<std::pair<int, Listener>>;

    mutable std::mutex _mutex;
    std::shared_ptr<const List> _listeners;
    int _nextId = 1;
};

}  // namespace Core::Utility
