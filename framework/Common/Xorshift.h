#pragma once

#include <cstdint>

namespace Velmora {

/// Marsaglia's xorshift128 generator.
class Xorshift {
public:
    /// Seeded by the time of day.
    Xorshift();
    explicit Xorshift(std::uint32_t seed) : w(seed) {}

    /// The decimal digit that `digitIndex` divisions by ten, and at least one, leave last.
    static int GetDigit(std::uint32_t number, int digitIndex);

    std::uint32_t Next();
    /// One decimal digit of the next number, chosen by `randomId`, modulo `max` unless that is 0.
    int GetRand(int max, int randomId);

private:
    std::uint32_t x = 123456789;
    std::uint32_t y = 362436069;
    std::uint32_t z = 521288629;
    std::uint32_t w;
};

} // namespace Velmora
