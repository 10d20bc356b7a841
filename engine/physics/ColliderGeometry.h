#pragma once

#include "engine/core/math/Math.h"

#include <vector>

namespace Engine {

/// One of an object's own axes.
enum class Direction { X = 0, Y = 1, Z = 2 };

/// A convex solid about its own origin, in world units.
struct ColliderGeometry {
    enum class Kind { Box = 0, Sphere = 1, Capsule = 2, Cylinder = 3, Hull = 4 };

    Kind kind = Kind::Sphere;
    Vec3 halfSize{0};                   ///< Of the box around it.
    Direction direction = Direction::Y; ///< The long axis of a capsule or a cylinder.
    std::vector<Vec3> points{};         ///< The corners of a hull.
};

} // namespace Engine
