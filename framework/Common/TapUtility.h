#pragma once

#include "engine/core/math/Math.h"

namespace Engine {
class Camera;
} // namespace Engine

/// The phase of the first touch.
enum class TouchInfo { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4, None = 99 };

/// The first touch. Inside development tools the mouse stands in for it, and is never `Stationary` or `Canceled`.
namespace Velmora::TapUtility {

TouchInfo GetTouchInfo();
/// In screen pixels; zero without a touch.
Engine::Vec2 GetTouchPosition();
/// Where `GetTouchPosition` last found a finger.
Engine::Vec2 TouchPos();

Engine::Ray GetRay(const Engine::Camera& camera);
Engine::Vec3 GetTouchWorldPosition(const Engine::Camera& camera, float depth);
Engine::Vec2 GetTouchViewportPosition(const Engine::Camera& camera);

inline Engine::Vec2 GetDistance(Engine::Vec2 basePos, Engine::Vec2 currentPos) {
    return currentPos - basePos;
}

} // namespace Velmora::TapUtility
