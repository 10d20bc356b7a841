/*
 * Builds a triangle fan by adding one rim point and one triangle in each step.
 */
#include "framework/Mesh/CircleMeshMaker.h"

namespace Velmora::CircleMeshMaker {

MeshInfo MakeMesh(Engine::Vec3 center, const std::vector<Engine::Vec3>& rimPoints) {
    MeshInfo fan;
    fan.vertices.push_back(center);
    const int count = static_cast<int>(rimPoints.size());
    for (int index = 1; index <= count; ++index) {
        fan.vertices.push_back(rimPoints[index - 1]);
        // With 4 rim points, index 4 gives 4 % 4 + 1 = 1, which closes the fan.
        fan.tris.insert(fan.tris.end(), {0, index % count + 1, index});
    }
    return fan;
}

} // namespace Velmora::CircleMeshMaker
