#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/shape.h"

namespace engine {

struct BroadphaseEntry {
    Aabb bounds;
    uint64_t serial = 0;  // tie-break that keeps the order the same on every run
    uint32_t slot = 0;
    const void* body = nullptr;  // entries of one body (or both static) never pair
    uint32_t layerBit = 0;       // 0 for a layer out of range, which touches every layer
    uint32_t touchedLayers = UINT32_MAX;
};

struct CandidatePair {
    uint32_t first = 0;
    uint32_t second = 0;
};

class BroadphaseGrid;

// Sweep and prune along the axis on which the boxes spread most, or a grid for many boxes. The
// entries are handed over each step; those that were there the step before come first in the
// order the last sweep left them, so that sorting them again costs little when few moved.
// Which of the two runs changes only the order of the pairs, never which pairs are found.
class Broadphase {
public:
    Broadphase();
    ~Broadphase();
    Broadphase(const Broadphase&) = delete;
    Broadphase& operator=(const Broadphase&) = delete;

    // The order of the last sweep, by slot.
    const std::vector<uint32_t>& lastOrder() const { return order_; }
    // Sorts `entries` (the last order first, then any new ones, of which there are `newCount`)
    // and appends the slots of every pair of overlapping bounds to `pairs`, each pair once,
    // leaving out pairs of one body and pairs of layers that do not touch.
    void FindPairs(std::vector<BroadphaseEntry>& entries, std::size_t newCount,
                   std::vector<CandidatePair>& pairs);

private:
    void Sweep(std::vector<BroadphaseEntry>& entries, std::size_t newCount,
               std::vector<CandidatePair>& pairs);

    int axis_ = -1;
    std::vector<uint32_t> order_;
    std::unique_ptr<BroadphaseGrid> grid_;
};

}  // namespace engine
