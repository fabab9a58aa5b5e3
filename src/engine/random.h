#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one source of random draws for game and engine code. Seeded by the program (the
// simulator's --seed, a test's fixture), so runs repeat exactly.
class Random {
public:
    static void Seed(uint64_t seed);
    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    static float Value();
    static std::mt19937_64& Generator();
};

}  // namespace engine
