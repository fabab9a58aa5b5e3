#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/broadphase.h"

namespace engine {

// Pairs of overlapping bounds found through a uniform grid over the two axes on which the
// boxes spread most, so that the work stays near linear however the boxes are laid out. Boxes
// that cover many cells are tested against every other instead. Each pair is found once: in
// the lowest cell that both boxes cover.
class BroadphaseGrid {
public:
    // Appends the pairs to `pairs`; false, with nothing appended, when a sweep along one axis
    // would do as well or the bounds cannot be laid on a grid (not finite, or flat).
    bool FindPairs(const std::vector<BroadphaseEntry>& entries, std::vector<CandidatePair>& pairs);

private:
    struct Span {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };

    bool Lay(const std::vector<BroadphaseEntry>& entries);
    void Fill(const std::vector<BroadphaseEntry>& entries);
    void PairCells(const std::vector<BroadphaseEntry>& entries, std::vector<CandidatePair>& pairs);
    void PairLarge(const std::vector<BroadphaseEntry>& entries, std::vector<CandidatePair>& pairs);

    int u_ = 0, v_ = 1;  // the grid's axes
    float originU_ = 0, originV_ = 0, cell_ = 1;
    int columns_ = 1, rows_ = 1;
    std::vector<Span> spans_;
    std::vector<uint8_t> isLarge_;
    std::vector<uint32_t> large_;
    std::vector<uint32_t> cellStart_;
    std::vector<uint32_t> cellItems_;
};

}  // namespace engine
