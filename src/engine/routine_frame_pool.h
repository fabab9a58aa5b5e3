#pragma once

#include <cstddef>

namespace engine {

// Storage of routine frames. A routine started in steady play takes a block that an earlier
// one gave back, so it reaches no allocator. Blocks are kept in free lists by size class for
// the life of the program; the game runs its routines on one thread, so there are no locks.
namespace routine_frames {

void* Take(std::size_t size);
void Give(void* block, std::size_t size) noexcept;

}  // namespace routine_frames
}  // namespace engine
