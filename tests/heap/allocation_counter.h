#pragma once

#include <atomic>
#include <cstddef>

// Heap allocations of the whole test program, counted by the allocator that
// allocation_counter.cpp puts in place of the global one.
namespace HeapTests {
inline std::atomic<std::size_t> allocationCount{0};
}  // namespace HeapTests
