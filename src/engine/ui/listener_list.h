#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Callbacks of one UI event. A listener may add or remove listeners (itself included) while
// the list runs: removed ones are skipped at once, added ones first run on the next call.
template <class... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    // Returns the id that removes the listener again; never 0.
    int AddListener(Listener listener) {
        entries_.push_back({nextId_, std::make_unique<Listener>(std::move(listener))});
        return nextId_++;
    }
    void RemoveListener(int id) {
        for (Entry& entry : entries_) {
            if (entry.id == id) entry.id = 0;
        }
        Compact();
    }
    void RemoveAllListeners() {
        for (Entry& entry : entries_)
            entry.id = 0;
        Compact();
    }
    void Invoke(Args... args) {
        ++depth_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // The listener lives on the heap, so entries added meanwhile cannot move it.
            if (entries_[i].id != 0) (*entries_[i].listener)(args...);
        }
        --depth_;
        Compact();
    }

private:
    struct Entry {
        int id;  // 0 once removed
        std::unique_ptr<Listener> listener;
    };

    // A running listener must not be destroyed under itself; removal waits for the outermost
    // Invoke to end.
    void Compact() {
        if (depth_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.id == 0; });
    }

    std::vector<Entry> entries_;
    int nextId_ = 1;
    int depth_ = 0;
};

}  // namespace engine
