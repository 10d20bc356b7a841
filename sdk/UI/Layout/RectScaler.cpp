/*
 * Scales an element uniformly, by the side on which its actual size is tightest against the
 * preferred one.
 */
#include "sdk/UI/Layout/RectScaler.h"

namespace Zandrix::UI {

using namespace Engine;

void RectScaler::Describe(Fields<RectScaler>& fields) {
    fields.Add("prefferedSize", &RectScaler::prefferedSize).Add("scaleMode", &RectScaler::scaleMode);
}

void RectScaler::SetPreferredSizeWithCurrentSize() {
    prefferedSize = glm::trunc(RectTransform::Of(Owner()).Size());
}

void RectScaler::ApplyLayout() {
    const Vec2 size = RectTransform::Of(Owner()).Size();
    const auto ratio = [&](int axis) { return prefferedSize[axis] > 0 ? size[axis] / prefferedSize[axis] : 1.f; };
    // 100 by 200 preferred in 200 by 300 gives ratios 2 and 1.5, so the scale is 1.5. ExpandOnly
    // then raises anything below 1 to 1, and ShrinkOnly lowers anything above.
    float scale = std::min(ratio(0), ratio(1));
    if (scaleMode == ScaleMode::ExpandOnly) {
        scale = std::max(scale, 1.f);
    } else if (scaleMode == ScaleMode::ShrinkOnly) {
        scale = std::min(scale, 1.f);
    }
    Owner().SetLocalScale({scale, scale, 1});
}

} // namespace Zandrix::UI
