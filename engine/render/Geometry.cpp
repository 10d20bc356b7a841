/*
 * Measures boxes and meshes, and makes meshes coarser, joins them and gives them normals. An empty
 * `Extent` has its limits the wrong way round, so the first point added sets both. The mesh
 * methods read indices in threes and leave out an incomplete triangle at the end, except `Append`,
 * which copies them all.
 */
#include "engine/render/Geometry.h"

#include <array>
#include <map>

namespace Engine {

void Extent::Add(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Extent::Add(const Extent& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Extent Extent::Transformed(const Mat4& transform) const {
    // The limits of an empty box would overflow in `Size`.
    if (IsEmpty()) {
        return {};
    }
    const Vec3 center(transform * Vec4(Center(), 1));
    const Vec3 half = Size() / 2.f;
    // Each axis adds its reach whatever its sign. Half sizes (1, 2, 0) turned 90 degrees about z
    // give (2, 1, 0).
    const Vec3 reach(glm::abs(transform[0]) * half.x + glm::abs(transform[1]) * half.y +
                     glm::abs(transform[2]) * half.z);
    return {center - reach, center + reach};
}

Extent Geometry::Bounds() const {
    Extent bounds;
    for (const MeshVertex& vertex : vertices) {
        bounds.Add(vertex.position);
    }
    return bounds;
}

Geometry Geometry::Coarsened(float cell) const {
    // Cells are counted from the middle of the mesh, so its place in space doesn't affect the
    // result.
    const Vec3 center = Bounds().Center();
    std::map<std::array<int, 3>, std::uint32_t> indexOfCell;
    std::vector<std::uint32_t> newIndices;
    std::vector<Vec4> sums;
    for (const MeshVertex& vertex : vertices) {
        const glm::ivec3 place(glm::floor((vertex.position - center) / cell));
        // A new cell gets the next free number and a known one keeps its own. This needs `sums` to
        // have one item per cell, which the next line sees to.
        newIndices.push_back(indexOfCell.try_emplace({place.x, place.y, place.z}, sums.size()).first->second);
        sums.resize(indexOfCell.size(), Vec4(0));
        // The fourth component counts the vertices: x of 0 and 1 sum to 1 with a count of 2, so
        // the mean is 0.5.
        sums[newIndices.back()] += Vec4(vertex.position, 1);
    }

    Geometry coarse;
    for (const Vec4& sum : sums) {
        coarse.vertices.push_back({Vec3(sum) / sum.w});
    }
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        const auto corner = [&](int offset) { return newIndices[indices[first + offset]]; };
        // A triangle with two corners in one cell has shrunk to a line or a point.
        if (corner(0) != corner(1) && corner(1) != corner(2) && corner(2) != corner(0)) {
            coarse.indices.insert(coarse.indices.end(), {corner(0), corner(1), corner(2)});
        }
    }
    return coarse;
}

void Geometry::RecalculateNormals() {
    std::vector<Vec3> sums(vertices.size(), Vec3(0));
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        const auto corner = [&](int offset) { return vertices.at(indices[first + offset]).position; };
        // The length is twice the triangle's area, so larger triangles weigh more in the mean.
        const Vec3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        for (int offset = 0; offset < 3; ++offset) {
            sums[indices[first + offset]] += normal;
        }
    }
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        // A vertex without triangles, or whose normals cancel out, has no direction to normalize,
        // and gets the default.
        vertices[index].normal = sums[index] == Vec3(0) ? Axis::Y : glm::normalize(sums[index]);
    }
}

void Geometry::Append(const Geometry& other, const Mat4& transform) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    const glm::mat3 linear(transform);
    // The inverse transpose keeps normals at right angles to a surface that is stretched unevenly.
    // The transform must be invertible.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    for (MeshVertex vertex : other.vertices) {
        vertex.position = Vec3(transform * Vec4(vertex.position, 1));
        vertex.normal = glm::normalize(forNormals * vertex.normal);
        vertices.push_back(vertex);
    }
    for (const std::uint32_t index : other.indices) {
        indices.push_back(base + index);
    }
    if (glm::determinant(linear) < 0) {
        // Mirroring turns clockwise corners the other way. Reversing the whole added run turns
        // each triangle back, as 0 1 2 3 4 5 becomes 5 4 3 2 1 0; this needs whole triangles in
        // `other`.
        std::reverse(indices.end() - std::ssize(other.indices), indices.end());
    }
}

} // namespace Engine
