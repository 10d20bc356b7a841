#pragma once

#include "engine/core/math/Math.h"

#include <array>
#include <vector>

namespace Engine::Shapes {

using Loop = std::vector<Vec2>;

/// Positive for a loop that goes counter-clockwise.
float SignedArea(const Loop& loop);

/// Fills a counter-clockwise outline, leaving out the clockwise holes inside it.
std::vector<std::array<Vec2, 3>> Triangulate(Loop outline, std::vector<Loop> holes);

} // namespace Engine::Shapes
