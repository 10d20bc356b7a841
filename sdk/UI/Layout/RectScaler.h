#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Zandrix::UI {

/// Scales its element by how its size compares with a preferred one.
class RectScaler : public Engine::Component, public Engine::ILayoutController {
public:
    enum class ScaleMode { ExpandAndShrink = 0, ExpandOnly = 1, ShrinkOnly = 2 };

    static void Describe(Engine::Fields<RectScaler>& fields);

    void SetPreferredSizeWithCurrentSize();
    void ApplyLayout() override;

private:
    Engine::Vec2 prefferedSize{0}; ///< Whole canvas units; a side of 0 or less counts as fitting.
    ScaleMode scaleMode = ScaleMode::ExpandAndShrink;
};

} // namespace Zandrix::UI
