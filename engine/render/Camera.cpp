/*
 * Converts points between the world, the viewport and the screen, and builds the matrix for
 * drawing. `HalfViewAt` gives the size of the view for all of these, and screen points go by way
 * of viewport points. While a camera is in the world it is listed in the app's `RenderWorld`,
 * where `Main` looks for it.
 */
#include "engine/render/Camera.h"

#include "engine/core/App.h"
#include "engine/render/RenderWorld.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace Engine {
namespace {

// What a camera sees lies between these distances.
constexpr float NearClip = 0.3f;
constexpr float FarClip = 200;

Vec2 ScreenSize() {
    const Platform::Screen screen = CurrentDevice().CurrentScreen();
    // At least one pixel each way, since the size is divided by.
    return glm::max(Vec2(screen.width, screen.height), Vec2(1));
}

} // namespace

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("orthographic", &Camera::orthographic)
        .Add("fieldOfView", &Camera::fieldOfView)
        .Add("orthographicSize", &Camera::orthographicSize)
        .Add("cullingMask", &Camera::cullingMask)
        .Add("depth", &Camera::depth)
        .Add("background", &Camera::background);
}

Ref<Camera> Camera::Main() {
    for (const auto& [id, camera] : AppLocal<RenderWorld>().cameras) {
        if (camera->Owner().HasTag(MainTag)) {
            return camera;
        }
    }
    return {};
}

Vec2 Camera::HalfViewAt(float distance) const {
    const Vec2 screen = ScreenSize();
    // With a field of view of 90 degrees, half the height at distance 10 is 10. The width follows
    // from the shape of the screen.
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    return {halfHeight * screen.x / screen.y, halfHeight};
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = HalfViewAt(NearClip);
    const Mat4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, NearClip, FarClip)
                                         : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, NearClip, FarClip);
    // The translation is multiplied in on the right, so points are first moved relative to the
    // camera and then turned. The object's scale plays no part.
    return projection * glm::translate(glm::mat4_cast(glm::inverse(Owner().Rotation())), -Owner().Position());
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 seen = glm::inverse(Owner().Rotation()) * (point - Owner().Position());
    // With 90 degrees and a square screen, (5, 0, 10) before the camera becomes (0.75, 0.5, 10).
    // Behind a perspective camera the half sizes are negative and the point comes out mirrored, so
    // callers should look at the sign of z.
    const Vec2 half = HalfViewAt(seen.z);
    // A point level with a perspective camera has no place on the screen.
    const Vec2 offset = half.y == 0 ? Vec2(0) : Vec2(seen) / half;
    return {(offset + 1.f) / 2.f, seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const Vec3 seen((Vec2(point) * 2.f - 1.f) * HalfViewAt(point.z), point.z);
    return Owner().Position() + Owner().Rotation() * seen;
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return ViewportToScreenPoint(WorldToViewportPoint(point));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Vec3 Camera::ViewportToScreenPoint(Vec3 point) {
    return point * Vec3(ScreenSize(), 1);
}

Vec3 Camera::ScreenToViewportPoint(Vec3 point) {
    return point / Vec3(ScreenSize(), 1);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorldPoint({point, NearClip});
    // Two points under the same pixel give the direction for both kinds of camera; orthographic
    // rays come out parallel.
    return {origin, Normalized(ScreenToWorldPoint({point, FarClip}) - origin)};
}

void Camera::OnJoinWorld() {
    AppLocal<RenderWorld>().cameras.emplace(InstanceId(), this);
}

void Camera::OnLeaveWorld() {
    AppLocal<RenderWorld>().cameras.erase(InstanceId());
}

} // namespace Engine
