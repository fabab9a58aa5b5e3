#pragma once

#include <atomic>
#include <cstddef>

// Heap allocations of the whole program, counted by the allocator that alloc_counter.cpp puts
// in place of the global one.
namespace bench {
inline std::atomic<std::size_t> allocationCount{0};
}  // namespace bench
