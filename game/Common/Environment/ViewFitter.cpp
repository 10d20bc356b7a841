#include "game/Common/Environment/ViewFitter.h"

#include "engine/core/App.h"
#include "engine/render/Camera.h"
#include "framework/Camera/CameraProvider.h"

namespace {

constexpr float RoomView = 58;

/// Height over width, beyond which the plain view is narrower than a stage.
constexpr float TallShape = 2.1f;

/// By the heights of known phones (the large tablet is as high, but wide), or for a window by its shape.
bool IsTall(const Platform::Screen& screen) {
    const bool isLargeTablet = screen.width == 2048 && screen.height == 2732;
    const bool isTallPhone = !isLargeTablet && (screen.height == 1792 || screen.height > 2208);
    return isTallPhone || static_cast<float>(screen.height) > TallShape * static_cast<float>(screen.width);
}

} // namespace

void ViewFitter::OnCreate() {
    orgView = GetComponent<Engine::Camera>()->FieldOfView();
    Fit();
}

void ViewFitter::Fit() {
    if (IsTall(Engine::CurrentDevice().CurrentScreen()) != isWidened) {
        isWidened = !isWidened;
        orgView += static_cast<float>(isWidened ? addFieldOfView : -addFieldOfView);
        GetComponent<Engine::Camera>()->SetFieldOfView(orgView);
    }
}

void ViewFitter::ChangeToRoomView(float duration) const {
    Velmora::CameraProvider::Instance().PlayAction(CameraFunctionType::ZOOM_OUT, {duration, RoomView});
}

void ViewFitter::Focus(float duration) const {
    Velmora::CameraProvider::Instance().PlayAction(CameraFunctionType::ZOOM_IN, {duration, orgView});
}
