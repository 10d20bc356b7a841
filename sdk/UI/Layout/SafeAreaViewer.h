#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace Zandrix::UI {

/// On a full-screen element, tints what lies outside the safe area. It shows in development builds only.
class SafeAreaViewer : public Engine::Graphic {
public:
    SafeAreaViewer();

    void Paint(Engine::Brush& brush) const override;
};

} // namespace Zandrix::UI
