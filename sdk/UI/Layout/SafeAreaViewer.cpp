/*
 * Paints a tint over what lies outside the safe area, converting pixels to the element's own
 * units.
 */
#include "sdk/UI/Layout/SafeAreaViewer.h"

#include "engine/core/App.h"
#include "engine/ui/graphics/Brush.h"
#include "sdk/Common/ScreenUtility.h"

namespace Zandrix::UI {

using namespace Engine;

SafeAreaViewer::SafeAreaViewer() {
    SetColor({1, 0, 0, 0.3f});
    SetRaycastTarget(false);
}

void SafeAreaViewer::Paint(Brush& brush) const {
    if (CurrentDevice().Info().flavour != Platform::Flavour::Development) {
        return;
    }
    const Rect whole = MyRect().LocalRect();
    const Rect safe = ScreenUtility::GetSafeArea(/*simulates=*/true);
    // On a screen 1080 pixels wide, an element 540 units wide has 0.5 units to the pixel.
    const Vec2 unitsPerPixel = whole.size / ScreenUtility::GetScreenArea().size;
    const Vec2 min = whole.min + safe.min * unitsPerPixel;
    const Vec2 max = whole.min + safe.Max() * unitsPerPixel;

    const auto tint = [&](Vec2 from, Vec2 to) { brush.Fill(nullptr, {from, to - from}, WholeTexture, MyColor()); };
    // Two strips span the full width and two fill the height between them. They must not overlap,
    // as the translucent colour would show stronger there.
    tint(whole.min, {whole.Max().x, min.y});
    tint({whole.min.x, max.y}, whole.Max());
    tint({whole.min.x, min.y}, {min.x, max.y});
    tint({max.x, min.y}, {whole.Max().x, max.y});
}

} // namespace Zandrix::UI
