#pragma once

#include "engine/core/math/Curve.h"

namespace Engine {

/// How a track gets from one key to the next.
enum class Interpolation {
    Smooth = 0, ///< Eases through the keys and never swings past them.
    Linear = 1,
    Step = 2,
};

/// The curve over 0..1 of a track in data: one value, a list of evenly spaced values, or a list of [time, value].
/// In a loop the last key leads back to the first.
Curve ReadKeyframes(const Reader& reader, Interpolation interpolation, bool loops);

} // namespace Engine
