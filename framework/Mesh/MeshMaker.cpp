/*
 * Turns a path with two edges into a textured strip, and hands it to the renderer and, on request,
 * to the collider on the same object. The public calls meet in the longer MakeMesh, which gets the
 * geometry from Ribbon, feeds the collider first and then gives the geometry away to the mesh.
 */
#include "framework/Mesh/MeshMaker.h"

#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"

namespace Velmora {

void MeshMaker::Describe(Engine::Fields<MeshMaker>& fields) {
    fields.Add("centerMat", &MeshMaker::centerMat)
        .Add("uScrollSpeed", &MeshMaker::uScrollSpeed)
        .Add("isClockwise", &MeshMaker::isClockwise);
}

MeshInfo MeshMaker::MakeMesh(const std::vector<MeshInfo>& points, bool hasCollider, float margin) {
    return MakeMesh(points, hasCollider, margin, centerMat);
}

MeshInfo MeshMaker::MakeMesh(const std::vector<MeshInfo>& points, bool hasCollider, float margin,
                             Engine::Asset<Engine::Material> material) {
    if (points.empty()) {
        throw std::invalid_argument("a ribbon needs at least one point");
    }
    Engine::Geometry ribbon = Ribbon(points, margin);
    const auto collider = GetComponent<Engine::MeshCollider>();
    if (hasCollider) {
        // Copied out now, since the ribbon is moved into the mesh further down.
        std::vector<Engine::Vec3> corners;
        for (const Engine::MeshVertex& vertex : ribbon.vertices) {
            corners.push_back(vertex.position);
        }
        collider->SetPoints(std::move(corners));
    }
    // Without a request, a collider that is there is switched off, so an earlier ribbon's shape
    // stops colliding.
    if (collider) {
        collider->SetEnabled(hasCollider);
    }
    Engine::MeshRenderer& renderer = *GetComponent<Engine::MeshRenderer>();
    renderer.SetMesh(std::make_shared<Engine::Mesh>(std::move(ribbon)));
    // An empty material leaves the renderer's present one in place.
    if (material) {
        renderer.SetMaterial(std::move(material));
    }
    return points.back();
}

Engine::Geometry MeshMaker::Ribbon(const std::vector<MeshInfo>& points, float margin) const {
    const float rightU = isClockwise ? 1 : margin;
    const float leftU = isClockwise ? margin : 1;
    Engine::Geometry ribbon;
    float v = 0;
    for (std::uint32_t index = 0; index < points.size(); ++index) {
        if (index > 0) {
            // Measured along the middle of the path: at a uScrollSpeed of 12, points 6 apart add
            // 0.5 to v.
            v += glm::distance(points[index].Pos, points[index - 1].Pos) / uScrollSpeed;
            const std::uint32_t first = 2 * (index - 1);
            // Each point owns two vertices, right then left. For index 1 the triangles are 0, 1, 2
            // and 1, 3, 2, wound the same way; a single point gives none.
            ribbon.indices.insert(ribbon.indices.end(), {first, first + 1, first + 2, first + 1, first + 3, first + 2});
        }
        ribbon.vertices.push_back({.position = points[index].Right, .uv = {rightU, v}});
        ribbon.vertices.push_back({.position = points[index].Left, .uv = {leftU, v}});
    }
    ribbon.RecalculateNormals();
    return ribbon;
}

} // namespace Velmora
