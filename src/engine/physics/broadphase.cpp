/*
 * Finds pairs of overlapping boxes, trying the grid first for large sets and sweeping along one
 * axis otherwise. Each path records the slots in order_, which the caller uses to arrange the next
 * step's entries. axis_ remembers which axis that order was sorted on, and so whether the cheap
 * insertion sort is worth trying.
 */
#include "engine/physics/broadphase.h"

#include <algorithm>

#include "engine/physics/broadphase_grid.h"

namespace engine {
namespace {

float Get(Vec3 v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

int WidestAxis(const std::vector<BroadphaseEntry>& entries) {
    Vec3 sum;
    Vec3 sumSquares;
    for (const BroadphaseEntry& e : entries) {
        Vec3 c = (e.bounds.min + e.bounds.max) * 0.5f;
        sum += c;
        sumSquares += Scale(c, c);
    }
    float n = static_cast<float>(entries.size());
    // Skips the division by n², which is the same for all three axes: centres 0 and 4 give 2 * 16
    // - 16 = 16, four times their variance of 4.
    Vec3 spread = sumSquares * n - Scale(sum, sum);  // n² times the variance
    if (spread.x >= spread.y && spread.x >= spread.z) return 0;
    return spread.y >= spread.z ? 1 : 2;
}

bool CanTouch(const BroadphaseEntry& a, const BroadphaseEntry& b) {
    // Tests the first entry's bit against the second's mask only, so the masks must agree both
    // ways for the answer not to depend on the sort order.
    return a.body != b.body && (a.layerBit == 0 || (a.layerBit & b.touchedLayers) != 0);
}

// Cheap when the entries are nearly in order already.
template <class Less>
void InsertionSort(std::vector<BroadphaseEntry>& entries, Less less) {
    for (std::size_t i = 1; i < entries.size(); ++i) {
        if (!less(entries[i], entries[i - 1])) continue;
        BroadphaseEntry moving = entries[i];
        std::size_t j = i;
        for (; j > 0 && less(moving, entries[j - 1]); --j)
            entries[j] = entries[j - 1];
        entries[j] = moving;
    }
}

// Fewer boxes are always swept.
constexpr std::size_t kGridEntries = 64;

}  // namespace

Broadphase::Broadphase() : grid_(std::make_unique<BroadphaseGrid>()) {}
Broadphase::~Broadphase() = default;

void Broadphase::FindPairs(std::vector<BroadphaseEntry>& entries, std::size_t newCount,
                           std::vector<CandidatePair>& pairs) {
    order_.clear();
    if (entries.size() >= kGridEntries && grid_->FindPairs(entries, pairs)) {
        for (const BroadphaseEntry& e : entries)
            order_.push_back(e.slot);
        // Matches no real axis, so the next sweep does a full sort.
        axis_ = -1;  // the order is no sweep's
        return;
    }
    // No pair is possible, but the order is still recorded for the next step.
    if (entries.size() < 2) {
        for (const BroadphaseEntry& e : entries)
            order_.push_back(e.slot);
        return;
    }
    Sweep(entries, newCount, pairs);
}

void Broadphase::Sweep(std::vector<BroadphaseEntry>& entries, std::size_t newCount,
                       std::vector<CandidatePair>& pairs) {
    int axis = WidestAxis(entries);
    auto less = [axis](const BroadphaseEntry& a, const BroadphaseEntry& b) {
        float ma = Get(a.bounds.min, axis);
        float mb = Get(b.bounds.min, axis);
        // Equal minimums fall back to the serial, as std::sort may leave equal entries in either
        // order.
        return ma != mb ? ma < mb : a.serial < b.serial;
    };
    // Insertion sort slows down quadratically on unsorted input, so it needs the same axis and at
    // most a quarter new entries: 25 new of 100 qualify, 26 do not.
    if (axis == axis_ && newCount * 4 <= entries.size()) {
        InsertionSort(entries, less);
    } else {
        std::sort(entries.begin(), entries.end(), less);
    }
    axis_ = axis;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const BroadphaseEntry& a = entries[i];
        order_.push_back(a.slot);
        float end = Get(a.bounds.max, axis);
        // Starting past i yields each pair once.
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            const BroadphaseEntry& b = entries[j];
            // Minimums ascend, so every later box starts beyond this one's end too.
            if (Get(b.bounds.min, axis) > end) break;
            if (CanTouch(a, b) && Overlaps(a.bounds, b.bounds)) pairs.push_back({a.slot, b.slot});
        }
    }
}

}  // namespace engine
