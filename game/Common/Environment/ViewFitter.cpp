#include "game/Common/Environment/ViewFitter.h"

#include "engine/core/App.h"
#include "engine/render/Camera.h"
#include "framework/Camera/CameraProvider.h"

namespace {

constexpr float RoomView = 58;

/// By the heights of known phones; the large tablet is as high, but wide.
bool IsTall(const Platform::Screen& screen) {
    const bool isLargeTablet = screen.width == 2048 && screen.height == 2732;
    return !isLargeTablet && (screen.height == 1792 || screen.height > 2208);
}

} // namespace

void ViewFitter::OnCreate() {
    Engine::Camera& camera = *GetComponent<Engine::Camera>();
    orgView = camera.FieldOfView();
    if (IsTall(Engine::CurrentDevice().CurrentScreen())) {
        orgView += static_cast<float>(addFieldOfView);
        camera.SetFieldOfView(orgView);
    }
}

void ViewFitter::ChangeToRoomView(float duration) const {
    Velmora::CameraProvider::Instance().PlayAction(CameraFunctionType::ZOOM_OUT, {duration, RoomView});
}

void ViewFitter::Focus(float duration) const {
    Velmora::CameraProvider::Instance().PlayAction(CameraFunctionType::ZOOM_IN, {duration, orgView});
}
