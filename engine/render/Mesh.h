#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/Material.h"
#include "engine/render/Revision.h"

namespace Engine {

/// A shape to draw, in one part for each material slot. In data it is composed of placed, coloured shapes: see
/// `docs/drawing.md`.
class Mesh {
public:
    struct Part {
        Geometry geometry;
        Asset<Material> material = Material::Default(); ///< Used where the renderer names none.
        bool isSeeThrough = false;                      ///< Some vertex has an alpha below 1.
        Revision revision;
    };

    Mesh() = default;
    /// Throws `std::invalid_argument` when the indices do not make triangles of the vertices.
    explicit Mesh(Geometry geometry) { AddPart(std::move(geometry), Material::Default()); }

    const std::vector<Part>& Parts() const { return parts; }
    const Extent& Bounds() const { return bounds; }

    void Read(const Reader& reader);

private:
    void AddPart(Geometry geometry, Asset<Material> material);

    std::vector<Part> parts;
    Extent bounds;
};

} // namespace Engine
