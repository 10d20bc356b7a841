#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace Zandrix::UI {

/// An invisible area that takes hits.
class Panel : public Engine::Graphic {
public:
    void Paint(Engine::Brush& /*brush*/) const override {}
};

} // namespace Zandrix::UI
