// Replaces the global allocator of this test program so that it can count heap allocations.
#include <cstdlib>
#include <new>

#include "heap/allocation_counter.h"

void* operator new(std::size_t size) {
    HeapTests::allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
