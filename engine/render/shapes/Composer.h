#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/Material.h"

namespace Engine::Shapes {

struct Slot {
    Geometry geometry;
    Asset<Material> material; ///< Null when the data names none.
};

/// Builds the shapes that a mesh's data describes, by material slot. Throws `DataError`.
std::vector<Slot> Compose(const Reader& mesh);

} // namespace Engine::Shapes
