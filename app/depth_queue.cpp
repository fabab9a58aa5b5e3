#include "app/depth_queue.h"

#include <algorithm>

namespace app {

// Out of line: inlined into its many callers, g++ 12 warns falsely about the moved variant.
void DepthQueue::Add(float depth, DrawShape shape) {
    entries_.push_back({depth, std::move(shape)});
}

void DepthQueue::MoveInto(std::vector<DrawCommand>& out, PixelRect clip) {
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.depth > b.depth; });
    for (Entry& entry : entries_)
        out.push_back({std::move(entry.shape), clip});
    entries_.clear();
}

}  // namespace app
