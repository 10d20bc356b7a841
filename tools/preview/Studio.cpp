/*
 * Sets up a scene for the preview's pictures: places the subject, turns it, starts its animations,
 * then points the camera at it. The order matters, since the framing rests on the bounds of the
 * meshes as they stand after the turn. A camera and a wall are added only when there is no main
 * camera yet. The wall comes after the measuring, so that its 100 units do not count as part of
 * the subject.
 */
#include "tools/preview/Studio.h"

#include "engine/animation/Animator.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/shapes/Shapes.h"

using namespace Engine;

namespace Preview {
namespace {

constexpr float CameraHeight = 12;
constexpr float FitMargin = 1.25f;
constexpr float WallGap = 0.3f; ///< Behind the subject.
constexpr float WallSide = 100;
constexpr Color WallColor{0.58f, 0.82f, 0.95f};

// Returns nothing for a scene or an empty name, so a rotation asked for has no effect there.
Ref<SceneObject> Place(const std::string& name) {
    if (name.empty()) {
        return {};
    }
    if (name.starts_with("scenes/")) {
        Scene::Instance().Load(name);
        return {};
    }
    if (name.starts_with("meshes/")) {
        SceneObject& object = Scene::Instance().Create(name);
        object.AddComponent<MeshRenderer>()->SetMesh(Resources::Instance().Load<Mesh>(name));
        return object;
    }
    return Template<>(name).Instantiate();
}

// Measures every mesh in the scene, not just the subject's. With none, it gives a cube of side 1
// about the origin, so that Aim does not divide by an empty extent.
Extent BoundsOfMeshes() {
    Extent bounds;
    for (const Ref<MeshRenderer>& renderer : Scene::Instance().FindComponents<MeshRenderer>()) {
        if (renderer->MyMesh()) {
            bounds.Add(renderer->MyMesh()->Bounds().Transformed(renderer->Owner().LocalToWorld()));
        }
    }
    return bounds.IsEmpty() ? Extent{Vec3(-0.5f), Vec3(0.5f)} : bounds;
}

void AddCamera() {
    SceneObject& camera = Scene::Instance().Create("PreviewCamera");
    camera.SetTag(Camera::MainTag);
    // Straight down, with +Z towards the top of the picture.
    camera.SetPose(Axis::Y * CameraHeight, LookRotation(-Axis::Y, Axis::Z));
    camera.AddComponent<Camera>()->SetBackground(WallColor);
}

void AddWall(float wallHeight) {
    SceneObject& wall = Scene::Instance().Create("PreviewWall");
    wall.SetPosition(Axis::Y * wallHeight);
    const Ref<MeshRenderer> renderer = wall.AddComponent<MeshRenderer>();
    renderer->SetMesh(std::make_shared<Mesh>(Shapes::Plane(Vec2(WallSide))));
    renderer->SetMaterial(std::make_shared<Material>(Material{.color = WallColor, .gloss = 0}));
    renderer->SetCastsShadows(false);
}

/// Magnifies with the lens, so that the perspective stays the game's.
void Aim(Camera& camera, const Extent& subject, const Options& options) {
    SceneObject& object = camera.Owner();
    float zoom = options.zoom;
    if (options.fits) {
        object.SetPosition({subject.Center().x, object.Position().y, subject.Center().z});
        // The view is measured at the height of the subject's top, its nearest part to the camera,
        // where the least fits in.
        const Vec2 room = 2.f * camera.HalfViewAt(object.Position().y - subject.max.y);
        // The tighter direction decides. A subject 2 wide where 10 fit gives 1.25 * 0.2 = 0.25, so
        // a zoom of 1 becomes 4 and the subject fills 80% of the width. A --zoom of 2 doubles
        // that.
        zoom /= FitMargin * std::max(subject.Size().x / room.x, subject.Size().z / room.y);
    }
    // Comes after the fit, so it replaces the fitted position but keeps the fitted zoom.
    if (options.center) {
        object.SetPosition({options.center->x, object.Position().y, options.center->y});
    }
    // The tangent of half the angle is what scales the picture, not the angle: 60 degrees at zoom
    // 2 becomes about 32.2, not 30.
    camera.SetFieldOfView(2 * glm::degrees(std::atan(std::tan(glm::radians(camera.FieldOfView() / 2)) / zoom)));
    camera.SetOrthographicSize(camera.OrthographicSize() / zoom);
}

void PlayStates(const std::vector<std::string>& states) {
    for (const Ref<Animator>& animator : Scene::Instance().FindComponents<Animator>()) {
        for (const std::string& state : states) {
            if (animator->HasState(state)) {
                animator->Play(state);
            }
        }
    }
}

} // namespace

void SetUpStudio(const std::string& name, const Options& options) {
    const Ref<SceneObject> subject = Place(name);
    if (subject && options.rotation) {
        subject->SetRotation(*options.rotation);
    }
    PlayStates(options.states);

    const Extent bounds = BoundsOfMeshes();
    if (!Camera::Main()) {
        AddCamera();
        if (!options.cutsOut) {
            AddWall(bounds.min.y - WallGap);
        }
    }
    Aim(*Camera::Main(), bounds, options);
}

} // namespace Preview
