#include "engine/physics/broadphase.h"

#include <algorithm>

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
    Vec3 spread = sumSquares * n - Scale(sum, sum);  // n² times the variance
    if (spread.x >= spread.y && spread.x >= spread.z) return 0;
    return spread.y >= spread.z ? 1 : 2;
}

bool CanTouch(const BroadphaseEntry& a, const BroadphaseEntry& b) {
    return a.body != b.body && (a.layerBit == 0 || (a.layerBit & b.touchedLayers) != 0);
}

}  // namespace

void FindCandidatePairs(std::vector<BroadphaseEntry>& entries, std::vector<CandidatePair>& pairs) {
    if (entries.size() < 2) return;
    int axis = WidestAxis(entries);
    std::sort(entries.begin(), entries.end(), [axis](const auto& a, const auto& b) {
        float ma = Get(a.bounds.min, axis);
        float mb = Get(b.bounds.min, axis);
        return ma != mb ? ma < mb : a.serial < b.serial;
    });
    for (std::size_t i = 0; i < entries.size(); ++i) {
        float end = Get(entries[i].bounds.max, axis);
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            if (Get(entries[j].bounds.min, axis) > end) break;
            if (CanTouch(entries[i], entries[j]) &&
                Overlaps(entries[i].bounds, entries[j].bounds)) {
                pairs.push_back({entries[i].slot, entries[j].slot});
            }
        }
    }
}

}  // namespace engine
