#pragma once

#include "engine/core/scene/Component.h"
#include "engine/render/Geometry.h"
#include "engine/render/Material.h"

#include <vector>

/// A point on the path of a ribbon, with the ribbon's two edges there.
struct MeshInfo {
    /// From the middle to an edge.
    float Width() const { return glm::distance(Right, Pos); }
    Engine::Vec3 HorizontalVec() const { return Engine::Normalized(Right - Pos); }

    Engine::Vec3 Pos{0};
    Engine::Vec3 DirectVec{0};
    Engine::Vec3 Right{0};
    Engine::Vec3 Left{0};
};

namespace Velmora {

/// Builds a ribbon along a path, for the `MeshRenderer` and the `MeshCollider` on its object.
class MeshMaker : public Engine::Component {
public:
    static void Describe(Engine::Fields<MeshMaker>& fields);

    /// Replaces the ribbon, and returns the last of the points, of which there is at least one.
    /// The texture runs across it from 1 to `margin`.
    MeshInfo MakeMesh(const std::vector<MeshInfo>& points, bool hasCollider, float margin = 0.02f);
    MeshInfo MakeMesh(const std::vector<MeshInfo>& points, bool hasCollider, float margin,
                      Engine::Asset<Engine::Material> material);

private:
    Engine::Geometry Ribbon(const std::vector<MeshInfo>& points, float margin) const;

    Engine::Asset<Engine::Material> centerMat; ///< For a ribbon that is given no material.
    float uScrollSpeed = 12;                   ///< The length after which the texture repeats.
    bool isClockwise = true;                   ///< When not, the texture is mirrored.
};

} // namespace Velmora
