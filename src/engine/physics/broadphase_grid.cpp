#include "engine/physics/broadphase_grid.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A box over more cells than this is tested against every other box.
constexpr int kLargeCells = 16;
// Cells per box at most, so that a few tiny boxes far apart do not make a huge grid.
constexpr std::size_t kCellsPerEntry = 4;
// A sweep along the long side meets about this many boxes per box before the grid pays: a
// board laid out along a line is swept faster than it is gridded.
constexpr double kSweepCrowd = 8;

float Get(Vec3 v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

bool CanTouch(const BroadphaseEntry& a, const BroadphaseEntry& b) {
    return a.body != b.body && (a.layerBit == 0 || (a.layerBit & b.touchedLayers) != 0);
}

// The axis on which the boxes spread least, left out of the grid.
int FlattestAxis(const std::vector<BroadphaseEntry>& entries) {
    Vec3 lo = entries.front().bounds.min;
    Vec3 hi = entries.front().bounds.max;
    for (const BroadphaseEntry& e : entries) {
        lo = {std::min(lo.x, e.bounds.min.x), std::min(lo.y, e.bounds.min.y),
              std::min(lo.z, e.bounds.min.z)};
        hi = {std::max(hi.x, e.bounds.max.x), std::max(hi.y, e.bounds.max.y),
              std::max(hi.z, e.bounds.max.z)};
    }
    Vec3 size = hi - lo;
    if (size.z <= size.x && size.z <= size.y) return 2;
    return size.y <= size.x ? 1 : 0;
}

}  // namespace

bool BroadphaseGrid::FindPairs(const std::vector<BroadphaseEntry>& entries,
                               std::vector<CandidatePair>& pairs) {
    if (entries.empty() || !Lay(entries)) return false;
    Fill(entries);
    PairCells(entries, pairs);
    PairLarge(entries, pairs);
    return true;
}

// Cells twice the mean box size, grown when the grid would have too many.
bool BroadphaseGrid::Lay(const std::vector<BroadphaseEntry>& entries) {
    int flat = FlattestAxis(entries);
    u_ = flat == 0 ? 1 : 0;
    v_ = flat == 2 ? 1 : 2;
    float loU = Get(entries.front().bounds.min, u_), hiU = loU;
    float loV = Get(entries.front().bounds.min, v_), hiV = loV;
    double extent = 0;
    for (const BroadphaseEntry& e : entries) {
        float minU = Get(e.bounds.min, u_), maxU = Get(e.bounds.max, u_);
        float minV = Get(e.bounds.min, v_), maxV = Get(e.bounds.max, v_);
        if (!std::isfinite(minU) || !std::isfinite(maxU) || !std::isfinite(minV) ||
            !std::isfinite(maxV)) {
            return false;
        }
        loU = std::min(loU, minU);
        hiU = std::max(hiU, maxU);
        loV = std::min(loV, minV);
        hiV = std::max(hiV, maxV);
        extent += double(maxU - minU) + double(maxV - minV);
    }
    double cell = extent / double(entries.size());
    double width = double(hiU) - loU;
    double height = double(hiV) - loV;
    if (!(cell > 0) || !(width > 0) || !(height > 0)) return false;
    double cells = (width / cell + 1) * (height / cell + 1);
    double most = double(kCellsPerEntry * entries.size());
    if (cells > most) cell *= std::sqrt(cells / most);
    originU_ = loU;
    originV_ = loV;
    cell_ = float(cell);
    columns_ = int(width / cell) + 1;
    rows_ = int(height / cell) + 1;
    return double(entries.size()) / std::max(columns_, rows_) >= kSweepCrowd;
}

// Counting sort of the boxes into their cells, in entry order within each cell.
void BroadphaseGrid::Fill(const std::vector<BroadphaseEntry>& entries) {
    const std::size_t n = entries.size();
    auto cellOf = [this](float value, float origin, int count) {
        return std::clamp(int((value - origin) / cell_), 0, count - 1);
    };
    spans_.resize(n);
    isLarge_.assign(n, 0);
    large_.clear();
    std::size_t cellCount = std::size_t(columns_) * std::size_t(rows_);
    cellStart_.reserve(std::max(cellCount, kCellsPerEntry * n + 4) + 1);
    cellStart_.assign(cellCount + 1, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const Aabb& b = entries[i].bounds;
        Span& s = spans_[i];
        s = {cellOf(Get(b.min, u_), originU_, columns_), cellOf(Get(b.min, v_), originV_, rows_),
             cellOf(Get(b.max, u_), originU_, columns_), cellOf(Get(b.max, v_), originV_, rows_)};
        if ((s.x1 - s.x0 + 1) * (s.y1 - s.y0 + 1) > kLargeCells) {
            isLarge_[i] = 1;
            large_.push_back(uint32_t(i));
            continue;
        }
        for (int y = s.y0; y <= s.y1; ++y) {
            for (int x = s.x0; x <= s.x1; ++x)
                ++cellStart_[std::size_t(y) * columns_ + x + 1];
        }
    }
    for (std::size_t c = 1; c <= cellCount; ++c)
        cellStart_[c] += cellStart_[c - 1];
    cellItems_.resize(cellStart_[cellCount]);
    for (std::size_t i = 0; i < n; ++i) {
        if (isLarge_[i]) continue;
        const Span& s = spans_[i];
        for (int y = s.y0; y <= s.y1; ++y) {
            for (int x = s.x0; x <= s.x1; ++x)
                cellItems_[cellStart_[std::size_t(y) * columns_ + x]++] = uint32_t(i);
        }
    }
    // Each start moved on to the next cell's; shift them back.
    for (std::size_t c = cellCount; c > 0; --c)
        cellStart_[c] = cellStart_[c - 1];
    cellStart_[0] = 0;
}

void BroadphaseGrid::PairCells(const std::vector<BroadphaseEntry>& entries,
                               std::vector<CandidatePair>& pairs) {
    for (int y = 0; y < rows_; ++y) {
        for (int x = 0; x < columns_; ++x) {
            std::size_t c = std::size_t(y) * columns_ + x;
            for (uint32_t i = cellStart_[c]; i < cellStart_[c + 1]; ++i) {
                uint32_t ia = cellItems_[i];
                const Span& sa = spans_[ia];
                for (uint32_t j = i + 1; j < cellStart_[c + 1]; ++j) {
                    uint32_t ib = cellItems_[j];
                    const Span& sb = spans_[ib];
                    if (std::max(sa.x0, sb.x0) != x || std::max(sa.y0, sb.y0) != y) continue;
                    const BroadphaseEntry& a = entries[ia];
                    const BroadphaseEntry& b = entries[ib];
                    if (CanTouch(a, b) && Overlaps(a.bounds, b.bounds))
                        pairs.push_back({a.slot, b.slot});
                }
            }
        }
    }
}

void BroadphaseGrid::PairLarge(const std::vector<BroadphaseEntry>& entries,
                               std::vector<CandidatePair>& pairs) {
    for (uint32_t ia : large_) {
        const BroadphaseEntry& a = entries[ia];
        for (uint32_t ib = 0; ib < entries.size(); ++ib) {
            if (ib == ia || (isLarge_[ib] && ib < ia)) continue;
            const BroadphaseEntry& b = entries[ib];
            if (CanTouch(a, b) && Overlaps(a.bounds, b.bounds)) pairs.push_back({a.slot, b.slot});
        }
    }
}

}  // namespace engine
