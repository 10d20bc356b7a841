/*
 * Collects what one camera is to draw. Gather sets the camera's pose and planes, then makes each
 * renderer on its layers the submitter in turn and lets it call AddMesh and AddQuad, which read
 * the submitter's tint and order. Meshes are culled and stored part by part, while successive
 * quads with the same texture are joined into runs. Both calls need a submitter, so they belong
 * inside a gather.
 */
#include "engine/render/RenderQueue.h"

#include "engine/core/App.h"
#include "engine/core/Guard.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"

namespace Engine {
namespace {

/// How far outside the view a thing may be and still throw a shadow into it, as a share of the view's half height.
constexpr float ShadowReach = 0.4f;

} // namespace

void RenderQueue::Gather(const Camera& camera) {
    instances.clear();
    quadRuns.clear();
    quadVertices.clear();

    viewer = &camera;
    viewPosition = camera.Owner().Position();
    viewRotation = camera.Owner().Rotation();
    const Mat4 rows = glm::transpose(camera.ViewProjection());
    // A point is in view when its clip x, y and z lie between -w and w, so w + x >= 0 gives the
    // left plane, w - x >= 0 the right, and so on.
    viewPlanes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                  rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    for (Vec4& plane : viewPlanes) {
        // Unit normals turn plane distances into world units, which the margin is measured in.
        plane /= glm::length(Vec3(plane));
    }

    for (const auto& [id, renderer] : AppLocal<RenderWorld>().renderers) {
        if (camera.CullingMask().Has(renderer->Owner().MyLayer())) {
            submitter = renderer;
            // The next renderer must open a run of its own even for the same texture, as its order
            // and distance may differ.
            hasOpenRun = false;
            Guarded(submitter, [this, drawn = renderer] { drawn->Submit(*this); });
        }
    }
}

float RenderQueue::PixelsPerUnitAt(Vec3 point) const {
    // A half height of 5 units on a screen of 1080 pixels gives 1080 / 10 = 108.
    const float viewHeight = 2 * std::abs(viewer->HalfViewAt(DistanceTo(point)).y);
    return static_cast<float>(CurrentDevice().CurrentScreen().height) / viewHeight;
}

void RenderQueue::AddMesh(const Mesh& mesh, int slot, const Material& material, const Mat4& toWorld, Color tint) {
    const Mesh::Part& part = mesh.Parts().at(slot);
    const Color color = material.color * submitter->Tint() * tint;
    // Zero means that the pose flattens the mesh, negative that it mirrors it, which reverses the
    // winding of its triangles.
    const float determinant = glm::determinant(glm::mat3(toWorld));
    if (part.geometry.indices.empty() || color.a <= 0 || determinant == 0) {
        return;
    }
    const Extent bounds = mesh.Bounds().Transformed(toWorld);
    const float distance = DistanceTo(bounds.Center());
    const bool isSeeThrough = part.isSeeThrough || color.a < 1;
    const bool castsShadow = submitter->CastsShadows() && !isSeeThrough;
    // With a half height of 5, a shadow caster is kept up to 2 units outside a plane.
    if (!IsInView(bounds, castsShadow ? ShadowReach * std::abs(viewer->HalfViewAt(distance).y) : 0)) {
        return;
    }
    instances.push_back({.part = &part,
                         .material = &material,
                         .toWorld = toWorld,
                         .color = color,
                         .bounds = bounds,
                         .distance = distance,
                         .order = submitter->SortingOrder(),
                         .isSeeThrough = isSeeThrough,
                         .isMirrored = determinant < 0,
                         .castsShadow = castsShadow});
}

void RenderQueue::AddQuad(const Texture* texture, const std::array<Vec3, 4>& corners, Rect uv, Color color) {
    if (!hasOpenRun || quadRuns.back().texture != texture) {
        quadRuns.push_back({.texture = texture,
                            .first = static_cast<int>(quadVertices.size()),
                            .distance = DistanceTo(submitter->Owner().Position()),
                            .order = submitter->SortingOrder()});
        hasOpenRun = true;
    }
    const Color tinted = color * submitter->Tint();
    const std::array uvs{uv.min, Vec2(uv.min.x, uv.Max().y), uv.Max(), Vec2(uv.Max().x, uv.min.y)};
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        quadVertices.push_back({corners[corner], uvs[corner], tinted});
        ++quadRuns.back().count;
    }
}

float RenderQueue::DistanceTo(Vec3 point) const {
    return glm::dot(point - viewPosition, viewRotation * Axis::Z);
}

bool RenderQueue::IsInView(const Extent& bounds, float margin) const {
    return std::ranges::all_of(viewPlanes, [&](Vec4 plane) {
        // How far the box reaches along the normal: half sizes of 1 on a normal of (0.6, 0.8, 0)
        // reach 1.4, so a centre 1 unit outside still passes.
        const float reach = glm::dot(glm::abs(Vec3(plane)), bounds.Size() / 2.f);
        return glm::dot(plane, Vec4(bounds.Center(), 1)) + reach + margin >= 0;
    });
}

} // namespace Engine
