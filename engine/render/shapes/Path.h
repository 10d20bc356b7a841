#pragma once

#include "engine/core/math/Math.h"

#include <vector>

namespace Engine::Shapes {

/// Into how many pieces a full circle of that radius is cut so that it looks round on the screen. `detail` is how many
/// times larger than life it is shown.
int CircleSteps(float radius, float detail);

/// A line through points in space. A flat one lies in the X-Z plane.
struct Path {
    std::vector<Vec3> points;
    bool isClosed = false;

    /// Counter-clockwise on the screen, with 0 degrees to the right. It is closed when it goes all the way round.
    static Path Arc(float radius, float fromDegrees, float toDegrees, float detail);

    int Count() const { return static_cast<int>(points.size()); }
    /// Past an end, a closed path starts again and an open one stays at that end.
    Vec3 At(int index) const;
    /// The directions in which the line reaches and leaves a point; at an end they are the same.
    Vec3 Arriving(int index) const;
    Vec3 Leaving(int index) const;

    /// Without points that repeat the one before.
    Path Tidied() const;
    /// With each corner replaced by an arc of that radius, or the largest that fits.
    Path Rounded(float radius, float detail) const;
    /// A curve through the same points.
    Path Smoothed(float detail) const;
};

} // namespace Engine::Shapes
