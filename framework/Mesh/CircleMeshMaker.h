#pragma once

#include "engine/core/math/Math.h"

#include <vector>

namespace Velmora::CircleMeshMaker {

struct MeshInfo {
    std::vector<Engine::Vec3> vertices;
    std::vector<int> tris; ///< Three indices to a triangle.
};

/// A closed fan of triangles from the centre, which is vertex 0, to the rim.
MeshInfo MakeMesh(Engine::Vec3 center, const std::vector<Engine::Vec3>& rimPoints);

} // namespace Velmora::CircleMeshMaker
