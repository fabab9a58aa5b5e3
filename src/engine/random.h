#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one source of random draws for game and engine code. Seeded by the program (the
// simulator's --seed, a test's fixture), so runs repeat exactly.
//
// Draws that only change what the player sees (shakes, flying loot) come from a stream of
// their own, so that effects never shift the draws that decide play: the same seed gives the
// same game whatever the effects drew.
class Random {
public:
    enum class Stream { play, looks };

    // Seeds both streams.
    static void Seed(uint64_t seed);
    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive, Stream stream = Stream::play);
    // Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive, Stream stream = Stream::play);
    // Float in [0, 1].
    static float Value(Stream stream = Stream::play);
    static std::mt19937_64& Generator(Stream stream = Stream::play);
};

}  // namespace engine
