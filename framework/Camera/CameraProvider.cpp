/*
 * Passes the game's requests on to the camera, its effects and the current tracker. OnCreate finds
 * the first two on its own object; the tracker has to be given through UpdateTracker before
 * UpdateIsTracking is called.
 */
#include "framework/Camera/CameraProvider.h"

#include "engine/render/Camera.h"
#include "framework/Camera/TargetTracker.h"

namespace Velmora {

void CameraProvider::OnCreate() {
    SingletonComponent::OnCreate();
    action = GetComponent<CameraAction>();
    mainCamera = GetComponent<Engine::Camera>();
}

Engine::Vec2 CameraProvider::GetWorldPos(Engine::Vec2 viewPoint) const {
    return mainCamera->ViewportToWorldPoint({viewPoint, 0});
}

Engine::Vec3 CameraProvider::GetScreenPos(Engine::Vec3 worldPos) const {
    return mainCamera->WorldToScreenPoint(worldPos);
}

Engine::Vec3 CameraProvider::GetViewportPos(Engine::Vec3 worldPos) const {
    return mainCamera->WorldToViewportPoint(worldPos);
}

void CameraProvider::UpdateIsTracking(bool isTracking) {
    tracker->UpdateIsTrack(isTracking);
}

} // namespace Velmora
