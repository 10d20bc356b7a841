#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Keeps a child of a full-screen element over the part of the screen that no notch or system bar covers.
class SafeArea final : public Component, public ILayoutController {
public:
    /// That part, in shares of the screen.
    static Rect Normalized();

    void ApplyLayout() override;

private:
    void OnCreate() override { ApplyLayout(); }
};

} // namespace Engine
