#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Math.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace Engine {

/// A box along the axes. It is empty until it is given a point.
struct Extent {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) / 2.f; }
    Vec3 Size() const { return max - min; }

    void Add(Vec3 point);
    void Add(const Extent& other);
    /// The smallest box along the axes that holds this one after `transform`.
    Extent Transformed(const Mat4& transform) const;
};

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal = Axis::Y;
    Vec2 uv{0};
    Color color{};
};

/// Triangles of one material. Seen from its front, a triangle's corners go clockwise.
struct Geometry {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices; ///< Three to a triangle.

    Extent Bounds() const;
    /// A rough copy, with all vertices in each cube of that size made one. Only its positions mean anything.
    Geometry Coarsened(float cell) const;
    /// Gives each vertex the mean normal of the triangles that share it.
    void RecalculateNormals();
    /// Adds a copy of `other`, which `transform` may move, turn, stretch and mirror.
    void Append(const Geometry& other, const Mat4& transform = Mat4(1));
};

} // namespace Engine
