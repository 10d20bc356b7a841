#pragma once

#include "framework/Camera/CameraAction.h"
#include "framework/Common/SingletonComponent.h"

namespace Velmora {

class TargetTracker;

/// The camera as the rest of the game sees it. It stands on the object that has the `Camera` and the `CameraAction`.
class CameraProvider : public SingletonComponent<CameraProvider> {
public:
    void OnCreate() override;

    /// The x and y of that viewport point at the camera's own depth.
    Engine::Vec2 GetWorldPos(Engine::Vec2 viewPoint) const;
    Engine::Vec3 GetScreenPos(Engine::Vec3 worldPos) const;
    Engine::Vec3 GetViewportPos(Engine::Vec3 worldPos) const;

    // The edges and the centre of the view, for an orthographic camera that looks along Z.
    float GetBottomFramePos() const { return GetWorldPos({0, 0}).y; }
    float GetLeftFramePos() const { return GetWorldPos({0, 0}).x; }
    float GetTopFramePos() const { return GetWorldPos({1, 1}).y; }
    float GetRightFramePos() const { return GetWorldPos({1, 1}).x; }
    Engine::Vec2 GetCenterPos() const { return GetWorldPos({0.5f, 0.5f}); }
    bool CheckUpFrameOut(float y, float margin) const { return y > GetTopFramePos() + margin; }

    void PlayAction(CameraFunctionType type) { action->PlayAction(type); }
    /// A zoom takes {duration, size}; a shake {size, duration}.
    void PlayAction(CameraFunctionType type, const CameraFunction::Conditions& conditions) {
        action->PlayAction(type, conditions);
    }
    void StopAction(CameraFunctionType type) { action->StopAction(type); }

    Engine::Ref<TargetTracker> Tracker() const { return tracker; }
    void UpdateTracker(Engine::Ref<TargetTracker> newTracker) { tracker = newTracker; }
    void UpdateIsTracking(bool isTracking);

private:
    Engine::Ref<CameraAction> action;
    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Ref<TargetTracker> tracker;
};

} // namespace Velmora
