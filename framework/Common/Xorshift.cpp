/*
 * Generates pseudo-random 32-bit numbers from four words of state and cuts single decimal digits
 * out of them. Instances start out differing only in `w`, so equal seeds repeat the same sequence.
 */
#include "framework/Common/Xorshift.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace Velmora {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

} // namespace

// The cast keeps the low 32 bits of a count of 100 ns ticks, which repeat after about 430 seconds.
Xorshift::Xorshift()
    : w(static_cast<std::uint32_t>(std::chrono::floor<Ticks>(Engine::Time::UtcNow().time_since_epoch()).count())) {}

int Xorshift::GetDigit(std::uint32_t number, int digitIndex) {
    // For 1234, an index of 0 or 1 gives 3 and an index of 2 gives 2.
    for (int left = std::max(digitIndex, 1); left > 0 && number != 0; --left) {
        number /= 10;
    }
    return static_cast<int>(number % 10);
}

std::uint32_t Xorshift::Next() {
    // An all-zero state would yield 0 forever; the nonzero starting words beside `w` rule that
    // out, even for a seed of 0.
    const std::uint32_t t = x ^ (x << 11);
    x = y;
    y = z;
    z = w;
    w = w ^ (w >> 19) ^ t ^ (t >> 8);
    return w;
}

int Xorshift::GetRand(int max, int randomId) {
    const int digit = GetDigit(Next(), randomId - 1);
    return max == 0 ? digit : digit % max;
}

} // namespace Velmora
