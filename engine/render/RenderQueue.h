#pragma once

#include "engine/render/Mesh.h"

#include <array>
#include <span>

namespace Engine {

class Camera;
class Renderer;

/// What one camera sees in one frame. Renderers add to it, and their tint, order and shadow setting apply to all
/// that they add. Meshes, materials and textures must live until the frame is drawn.
class RenderQueue {
public:
    /// One part of a mesh in one pose. Those that share the part and the material are drawn in one go.
    struct Instance {
        const Mesh::Part* part = nullptr;
        const Material* material = nullptr;
        Mat4 toWorld{1};
        Color color; ///< The material's, tinted.
        Extent bounds;
        float distance = 0;
        int order = 0;
        bool isSeeThrough = false;
        bool isMirrored = false;
        bool castsShadow = false;
    };

    struct QuadVertex {
        Vec3 position;
        Vec2 uv;
        Color color;
    };

    /// Vertices, three to a triangle, that one renderer added in a row.
    struct QuadRun {
        const Texture* texture = nullptr;
        int first = 0;
        int count = 0;
        float distance = 0;
        int order = 0;
    };

    /// Empties the queue and asks every renderer on the camera's layers.
    void Gather(const Camera& camera);

    // For renderers.

    /// The camera's pose, for what has to face it.
    Quat ViewRotation() const { return viewRotation; }
    /// How many screen pixels one world unit covers at that point.
    float PixelsPerUnitAt(Vec3 point) const;

    void AddMesh(const Mesh& mesh, int slot, const Material& material, const Mat4& toWorld, Color tint = {});
    /// An unlit, see-through quad with two sides and no shadow, drawn over those that the renderer added before it.
    /// The corners are bottom left, top left, top right and bottom right, in the world. A null texture is white.
    void AddQuad(const Texture* texture, const std::array<Vec3, 4>& corners, Rect uv, Color color);

    // For drawing.

    std::span<const Instance> Instances() const { return instances; }
    std::span<const QuadRun> QuadRuns() const { return quadRuns; }
    std::span<const QuadVertex> QuadVertices() const { return quadVertices; }

private:
    float DistanceTo(Vec3 point) const;
    bool IsInView(const Extent& bounds, float margin) const;

    const Camera* viewer = nullptr;
    const Renderer* submitter = nullptr;
    bool hasOpenRun = false; ///< The last run of quads is the submitter's.
    Vec3 viewPosition{0};
    Quat viewRotation = NoRotation;
    std::array<Vec4, 6> viewPlanes{};
    std::vector<Instance> instances;
    std::vector<QuadRun> quadRuns;
    std::vector<QuadVertex> quadVertices;
};

} // namespace Engine
