#include "engine/routine_frame_pool.h"

#include <array>
#include <new>

namespace engine::routine_frames {
namespace {

constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 32;  // frames up to 2 KiB are pooled; larger ones are rare

struct FreeBlock {
    FreeBlock* next;
};

// Constant-initialised and trivially destroyed, so frames given back during static
// destruction still find their list.
constinit std::array<FreeBlock*, kClasses> freeLists{};

std::size_t ClassOf(std::size_t size) {
    return (size + kGranule - 1) / kGranule - 1;
}

}  // namespace

void* Take(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) return ::operator new(size);
    if (FreeBlock* block = freeLists[c]) {
        freeLists[c] = block->next;
        return block;
    }
    return ::operator new((c + 1) * kGranule);
}

void Give(void* block, std::size_t size) noexcept {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) {
        ::operator delete(block);
        return;
    }
    freeLists[c] = new (block) FreeBlock{freeLists[c]};
}

}  // namespace engine::routine_frames
