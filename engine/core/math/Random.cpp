/*
 * Scales raw generator bits into ranges; a draw takes one 64-bit number, and an empty integer
 * range takes none.
 */
#include "engine/core/math/Random.h"

#include "engine/core/App.h"

namespace Engine {

namespace {

struct SharedRandom : Random {
    SharedRandom() : Random(CurrentDevice().RandomSeed()) {}
};

} // namespace

Random& Random::Shared() {
    return AppLocal<SharedRandom>();
}

// The standard distributions differ between libraries, so the bits are scaled here.
float Random::Value() {
    constexpr int FloatBits = 24;
    return static_cast<float>(Bits() >> (64 - FloatBits)) / ((1 << FloatBits) - 1);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int limit) {
    if (limit <= min) {
        return min;
    }
    // Widened to 64 bits because the difference can overflow an int: -2000000000 to 2000000000
    // makes a count of 4000000000.
    const auto count = static_cast<std::uint64_t>(std::int64_t{limit} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % count));
}

} // namespace Engine
