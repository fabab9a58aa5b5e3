#include "app/depth_queue.h"

#include <algorithm>

namespace app {

void DepthQueue::MoveInto(std::vector<DrawCommand>& out, PixelRect clip) {
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.depth > b.depth; });
    for (Entry& entry : entries_)
        out.push_back({std::move(entry.shape), clip});
    entries_.clear();
}

}  // namespace app
