/*
 * Computes each curve from the share t / d, without clamping it, so `d` must not be 0.
 */
#include "game/Common/Tweens/Easing.h"

#include <cmath>
#include <numbers>

namespace Easing {

float SineInOut(float t, float d) {
    return static_cast<float>(-0.5 * (std::cos(std::numbers::pi * t / d) - 1));
}

float SineIn(float t, float d) {
    return 1 - std::cos(t / d * HALFPI);
}

float SineOut(float t, float d) {
    return std::sin(t / d * HALFPI);
}

float CircInOut(float t, float d) {
    const float u = t / (d / 2);
    return u < 1 ? -0.5f * (std::sqrt(1 - u * u) - 1) : 0.5f * (std::sqrt(1 - (u - 2) * (u - 2)) + 1);
}

float InOutCubic(float t, float d) {
    const float u = t / (d / 2);
    // The halves meet at 0.5 where u is 1: with d = 4, t = 1 gives 0.0625 and t = 3 gives 0.9375.
    return u < 1 ? 0.5f * u * u * u : 0.5f * ((u - 2) * (u - 2) * (u - 2) + 2);
}

} // namespace Easing
