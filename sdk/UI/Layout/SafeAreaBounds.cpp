/*
 * Keeps an element's anchors inside the safe area, at the start and, where the screen can rotate,
 * after each change of orientation.
 */
#include "sdk/UI/Layout/SafeAreaBounds.h"

#include "engine/ui/layout/SafeArea.h"
#include "sdk/Common/ApplicationStatusDetector.h"

namespace Zandrix::UI {

using namespace Engine;

void SafeAreaBounds::Describe(Fields<SafeAreaBounds>& fields) {
    fields.Add("container", &SafeAreaBounds::container);
}

void SafeAreaBounds::OnStart() {
    ApplySafeArea();
    if (ApplicationStatusDetector::IsOrientationRotatable()) {
        ApplicationStatusDetector::Instance().OnChangeOrientation.Subscribe(
            *this, [this](Platform::Orientation /*orientation*/) { ApplySafeArea(); });
    }
}

void SafeAreaBounds::ApplySafeArea() {
    if (!container) {
        container = RectTransform::Of(Owner());
    }
    // Taken just once: clamping anchors that were already clamped could only narrow them, and an
    // edge freed by a rotation would not be won back.
    if (!initial) {
        initial = {container->AnchorMin(), container->AnchorMax()};
    }
    const Rect safe = SafeArea::Normalized();
    // Anchors of 0 and 1 with a safe range of 0.05 to 0.95 become 0.05 and 0.95.
    container->SetAnchors(glm::clamp(initial->anchorMin, safe.min, safe.Max()),
                          glm::clamp(initial->anchorMax, safe.min, safe.Max()));
}

} // namespace Zandrix::UI
