#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Core {

// A first-in first-out queue that keeps its storage: taking from the front moves a head on
// and the taken prefix is dropped once it is half of the storage, so a queue that cycles
// through a steady number of items stops allocating once it has grown to them.
template <class T>
class IdleQueue {
public:
    bool empty() const { return head_ == items_.size(); }
    std::size_t size() const { return items_.size() - head_; }
    T& front() { return items_[head_]; }
    auto begin() const { return items_.begin() + static_cast<std::ptrdiff_t>(head_); }
    auto end() const { return items_.end(); }

    template <class... Args>
    void emplace_back(Args&&... args) {
        items_.emplace_back(std::forward<Args>(args)...);
    }
    void pop_front() {
        if (2 * ++head_ < items_.size()) return;
        items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(head_));
        head_ = 0;
    }

private:
    std::vector<T> items_;
    std::size_t head_ = 0;
};

}  // namespace Core
