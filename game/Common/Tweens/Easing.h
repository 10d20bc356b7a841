#pragma once

/// Curves from 0 at time `t` = 0 to 1 at the duration `d`.
namespace Easing {

inline constexpr float HALFPI = 1.5707963705062866f;

float SineInOut(float t, float d);
float SineIn(float t, float d);
float SineOut(float t, float d);
float CircInOut(float t, float d);
float InOutCubic(float t, float d);

} // namespace Easing
