/*
 * Measures what a camera sees and sets its zoom to fit a wanted size; fitting a width is turned
 * into fitting a height.
 */
#include "sdk/Common/CameraExtensions.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace Zandrix::CameraExtensions {

Engine::Vec2 GetScreenSize(const Engine::Camera& camera, float distance) {
    return camera.HalfViewAt(distance) * 2.f;
}

void ZoomToFitWidth(Engine::Camera& camera, float idealWidth, float distance) {
    // The distance cancels out in the ratio: a 16 to 9 view and a width of 32 ask for a height of
    // 18.
    const Engine::Vec2 shape = GetScreenSize(camera, 1);
    ZoomToFitHeight(camera, idealWidth * shape.y / shape.x, distance);
}

void ZoomToFitHeight(Engine::Camera& camera, float idealHeight, float distance) {
    if (camera.IsOrthographic()) {
        camera.SetOrthographicSize(idealHeight / 2);
    } else {
        // A height of 2 at distance 1 gives 2 * 45 = 90 degrees.
        camera.SetFieldOfView(2 * glm::degrees(std::atan2(idealHeight / 2, distance)));
    }
}

} // namespace Zandrix::CameraExtensions
