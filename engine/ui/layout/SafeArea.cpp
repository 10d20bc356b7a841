/*
 * Sets the element's anchors to the safe part of the screen, as shares of its size.
 */
#include "engine/ui/layout/SafeArea.h"

#include "engine/core/App.h"

namespace Engine {

Rect SafeArea::Normalized() {
    const Platform::Screen screen = CurrentDevice().CurrentScreen();
    // At least 1, so that a screen without a size does not divide by zero.
    const Vec2 size = glm::max(Vec2(screen.width, screen.height), 1.f);
    const Platform::PixelRect& safe = screen.safeArea;
    return {Vec2(safe.x, safe.y) / size, Vec2(safe.width, safe.height) / size};
}

void SafeArea::ApplyLayout() {
    RectTransform& rect = RectTransform::Of(Owner());
    const Rect safe = Normalized();
    if (rect.AnchorMin() != safe.min || rect.AnchorMax() != safe.Max() || rect.SizeDelta() != Vec2(0)) {
        rect.SetAnchors(safe.min, safe.Max());
        // With no offsets the rectangle coincides with its anchors.
        rect.SetOffsets(Vec2(0), Vec2(0));
    }
}

} // namespace Engine
