/*
 * Builds a mesh part by part, from data or from ready geometry, so that every part passes the same
 * index check and widens the shared bounds.
 */
#include "engine/render/Mesh.h"

#include "engine/render/shapes/Composer.h"

#include <stdexcept>

namespace Engine {

void Mesh::Read(const Reader& reader) {
    *this = {};
    for (Shapes::Slot& slot : Shapes::Compose(reader)) {
        AddPart(std::move(slot.geometry), slot.material ? slot.material : Material::Default());
    }
}

void Mesh::AddPart(Geometry geometry, Asset<Material> material) {
    const auto isOutside = [&geometry](std::uint32_t index) { return index >= geometry.vertices.size(); };
    // Six indices over four vertices pass; five do not, nor does an index of 4, as the last vertex
    // is 3.
    if (geometry.indices.size() % 3 != 0 || std::ranges::any_of(geometry.indices, isOutside)) {
        throw std::invalid_argument("a mesh's indices must name its vertices, three to a triangle");
    }
    // This and the alpha scan need the vertices, so both come before the geometry is moved away.
    bounds.Add(geometry.Bounds());
    const bool isSeeThrough =
        std::ranges::any_of(geometry.vertices, [](const MeshVertex& vertex) { return vertex.color.a < 1; });
    parts.push_back({std::move(geometry), std::move(material), isSeeThrough, {}});
}

} // namespace Engine
