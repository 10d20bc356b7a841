#pragma once

#include <cstdint>
#include <random>

namespace Engine {

/// A seeded generator that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : generator(seed) {}

    /// The generator of the current app, seeded by its device.
    static Random& Shared();

    /// In 0..1.
    float Value();
    float Range(float min, float max);
    /// From `min` up to but not including `limit`; `min` when that range is empty.
    int Range(int min, int limit);
    std::uint64_t Bits() { return generator(); }

private:
    std::mt19937_64 generator;
};

} // namespace Engine
