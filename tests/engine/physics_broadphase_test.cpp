#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/broadphase.h"
#include "engine/physics/broadphase_grid.h"

namespace {

using engine::Aabb;
using engine::BroadphaseEntry;
using engine::CandidatePair;
using engine::Vec3;

using PairList = std::vector<std::pair<uint32_t, uint32_t>>;

struct Layout {
    std::string name;
    int columns;
    int rows;
    float spacing;
    float bigShare;  // of boxes that cover a wide area
    bool isGridded;  // the grid takes it on rather than leaving it to the sweep
};

// Boxes of mixed sizes near the points of a columns × rows lattice, shaken so that many touch;
// every fifth shares a body with the one before, every seventh is on a layer of its own.
std::vector<BroadphaseEntry> Lay(const Layout& layout, uint32_t seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> jitter(-0.6f, 0.6f);
    std::uniform_real_distribution<float> size(0.2f, 1.4f);
    std::uniform_real_distribution<float> share(0, 1);
    std::vector<BroadphaseEntry> entries;
    static int bodies[4096];
    for (int y = 0; y < layout.rows; ++y) {
        for (int x = 0; x < layout.columns; ++x) {
            auto i = static_cast<uint32_t>(entries.size());
            Vec3 c{x * layout.spacing + jitter(random), y * layout.spacing + jitter(random),
                   jitter(random)};
            float half = share(random) < layout.bigShare ? 12.0f : size(random);
            BroadphaseEntry e;
            e.bounds = Aabb{c - Vec3{half, half, 0.5f}, c + Vec3{half, half, 0.5f}};
            e.serial = i + 1;
            e.slot = i;
            e.body = &bodies[i % 5 == 1 ? i - 1 : i];
            e.layerBit = i % 7 == 3 ? 2u : 1u;
            e.touchedLayers = e.layerBit;
            entries.push_back(e);
        }
    }
    return entries;
}

PairList Sorted(const std::vector<CandidatePair>& pairs) {
    PairList list;
    for (const CandidatePair& p : pairs)
        list.emplace_back(std::min(p.first, p.second), std::max(p.first, p.second));
    std::sort(list.begin(), list.end());
    return list;
}

// Every pair of boxes that may touch and overlap, tested one against another.
PairList AllPairs(const std::vector<BroadphaseEntry>& entries) {
    std::vector<CandidatePair> pairs;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            const BroadphaseEntry& a = entries[i];
            const BroadphaseEntry& b = entries[j];
            bool isLayerMet = (a.layerBit & b.touchedLayers) != 0;
            if (a.body != b.body && isLayerMet && engine::Overlaps(a.bounds, b.bounds))
                pairs.push_back({a.slot, b.slot});
        }
    }
    return Sorted(pairs);
}

const Layout kLayouts[] = {
    {"square", 40, 40, 1.5f, 0, true},    {"square with wide boxes", 30, 30, 1.5f, 0.02f, true},
    {"line", 400, 2, 1.5f, 0.01f, false}, {"few", 4, 3, 1.0f, 0, false},
    {"crowd", 20, 20, 0, 0, true},
};

// Whichever way the pairs are found, they are the same pairs, each once, step after step.
TEST(Broadphase, FindsEveryTouchingPairOnceOnEveryLayout) {
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        engine::Broadphase broadphase;
        for (uint32_t step = 0; step < 3; ++step) {
            std::vector<BroadphaseEntry> entries = Lay(layout, 7 + step);
            PairList expected = AllPairs(entries);
            std::vector<CandidatePair> pairs;
            broadphase.FindPairs(entries, step == 0 ? entries.size() : 0, pairs);
            PairList found = Sorted(pairs);
            EXPECT_EQ(std::adjacent_find(found.begin(), found.end()), found.end());
            EXPECT_EQ(found, expected);
            if (layout.columns * layout.rows > 100) {
                EXPECT_FALSE(expected.empty());
            }
        }
    }
}

TEST(BroadphaseGrid, TakesOnSquareLayoutsAndLeavesTheRestToTheSweep) {
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        engine::BroadphaseGrid grid;
        std::vector<BroadphaseEntry> entries = Lay(layout, 3);
        std::vector<CandidatePair> pairs;
        ASSERT_EQ(grid.FindPairs(entries, pairs), layout.isGridded);
        if (layout.isGridded) {
            EXPECT_EQ(Sorted(pairs), AllPairs(entries));
        } else {
            EXPECT_TRUE(pairs.empty());
        }
    }
}

}  // namespace
