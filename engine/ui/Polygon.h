#pragma once

#include "engine/core/math/Math.h"

#include <glm/mat2x2.hpp>

#include <optional>
#include <vector>

namespace Engine {

/// Moves, turns and scales within a plane.
struct FlatTransform {
    /// What the matrix does to x and y.
    static FlatTransform Of(const Mat4& matrix) { return {glm::mat2(matrix), Vec2(matrix[3])}; }

    Vec2 Apply(Vec2 point) const { return linear * point + offset; }
    /// None when it flattens the plane.
    std::optional<FlatTransform> Inverse() const;

    glm::mat2 linear{1};
    Vec2 offset{0};
};

/// A convex shape, its corners in either order.
struct Polygon {
    static Polygon Of(Rect rect);

    Polygon Transformed(const FlatTransform& transform) const;
    /// The part that also lies inside `other`.
    Polygon CutTo(const Polygon& other) const;
    bool Contains(Vec2 point) const;
    Rect Bounds() const;

    std::vector<Vec2> corners;
};

} // namespace Engine
