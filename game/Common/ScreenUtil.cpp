/*
 * Projects a world point into the main camera's viewport, where 0 to 1 is visible on both axes,
 * and tests it against margins of different widths.
 */
#include "game/Common/ScreenUtil.h"

#include "engine/render/Camera.h"

namespace ScreenUtil {

namespace {

Engine::Vec2 InViewport(Engine::Vec3 pos) {
    const Engine::Vec3 point = Engine::Camera::Main()->WorldToViewportPoint(pos);
    return Engine::Vec2(point.z < 0 ? -point : point);
}

} // namespace

bool IsInScreen(Engine::Vec3 pos) {
    const Engine::Vec2 at = InViewport(pos);
    return at.x >= -0.1f && at.x <= 1.1f && at.y >= -0.1f && at.y <= 1.1f;
}

bool IsTooFarFromScreen(Engine::Vec3 pos) {
    const Engine::Vec2 at = InViewport(pos);
    // Not the opposite of IsInScreen: with y in view, a point at x 1.2 is neither in the screen
    // nor too far from it.
    return at.x <= -0.25f || at.x >= 1.25f || at.y <= -0.25f || at.y >= 1.15f;
}

bool NeedEffect(Engine::Vec3 pos) {
    const Engine::Vec2 at = InViewport(pos);
    // The widest band: at x 1.3 a point already counts as too far, yet still gets its effect.
    return at.x >= -0.5f && at.x <= 1.5f && at.y >= -0.5f && at.y <= 1.45f;
}

} // namespace ScreenUtil
