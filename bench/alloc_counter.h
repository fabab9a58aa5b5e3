#pragma once

#include <atomic>
#include <cstddef>

// Counts heap allocations of the whole program; a benchmark that includes this header replaces
// the global allocator (include it in exactly one file of a program).
namespace bench {
inline std::atomic<std::size_t> allocationCount{0};
}  // namespace bench
