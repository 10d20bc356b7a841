/*
 * Turns the engine's first touch into a phase, a screen position, and a ray or point as a camera
 * sees it. The camera helpers all start from `GetTouchPosition`, so without a touch they work with
 * pixel (0, 0).
 */
#include "framework/Common/TapUtility.h"

#include "engine/core/App.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"

namespace Velmora::TapUtility {

namespace {

struct LastTouch {
    Engine::Vec2 position{0};
};

bool IsMouse() {
    return Engine::CurrentDevice().Info().isEditor;
}

} // namespace

TouchInfo GetTouchInfo() {
    const auto touch = Engine::Input::Instance().FirstTouch();
    if (!touch) {
        return TouchInfo::None;
    }
    // The cast relies on `TouchInfo` numbering its phases as the engine does, so a change to
    // either needs the other to match.
    const auto info = static_cast<TouchInfo>(touch->phase);
    // In the editor a held pointer counts as moving even while it rests, and a cancelled one as
    // ended, so callers there see neither `Stationary` nor `Canceled`.
    if (info == TouchInfo::Stationary && IsMouse()) {
        return TouchInfo::Moved;
    }
    if (info == TouchInfo::Canceled && IsMouse()) {
        return TouchInfo::Ended;
    }
    return info;
}

Engine::Vec2 GetTouchPosition() {
    const auto touch = Engine::Input::Instance().FirstTouch();
    if (!touch) {
        return Engine::Vec2(0);
    }
    if (!IsMouse()) {
        // This is the only place that refreshes what `TouchPos` returns, and it does so only while
        // there is a touch, so the last position outlives the finger.
        Engine::AppLocal<LastTouch>().position = touch->position;
    }
    return touch->position;
}

Engine::Vec2 TouchPos() {
    return Engine::AppLocal<LastTouch>().position;
}

Engine::Ray GetRay(const Engine::Camera& camera) {
    return camera.ScreenPointToRay(GetTouchPosition());
}

Engine::Vec3 GetTouchWorldPosition(const Engine::Camera& camera, float depth) {
    return camera.ScreenToWorldPoint({GetTouchPosition(), depth});
}

Engine::Vec2 GetTouchViewportPosition(const Engine::Camera& /*camera*/) {
    // Not by way of the world: at depth 0 a perspective camera maps every pixel to the same point.
    return Engine::Camera::ScreenToViewportPoint({GetTouchPosition(), 0});
}

} // namespace Velmora::TapUtility
