#include "engine/random.h"

namespace engine {
namespace {

// Keeps the looks stream apart from the play stream for every seed.
constexpr uint64_t kLooksSalt = 0x9e3779b97f4a7c15ULL;

}  // namespace

std::mt19937_64& Random::Generator(Stream stream) {
    static std::mt19937_64 play(1);
    static std::mt19937_64 looks(1 ^ kLooksSalt);
    return stream == Stream::looks ? looks : play;
}

void Random::Seed(uint64_t seed) {
    Generator(Stream::play).seed(seed);
    Generator(Stream::looks).seed(seed ^ kLooksSalt);
}

int Random::Range(int minInclusive, int maxExclusive, Stream stream) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Drawn by hand rather than with std::uniform_int_distribution, whose output differs
    // between standard libraries; saved runs must repeat everywhere.
    auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t draw;
    do {
        draw = Generator(stream)();
    } while (draw >= limit);
    return static_cast<int>(minInclusive + static_cast<int64_t>(draw % span));
}

float Random::Value(Stream stream) {
    return static_cast<float>(static_cast<double>(Generator(stream)() >> 11) * 0x1.0p-53);
}

float Random::Range(float minInclusive, float maxInclusive, Stream stream) {
    return minInclusive + (maxInclusive - minInclusive) * Value(stream);
}

}  // namespace engine
