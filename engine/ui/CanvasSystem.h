#pragma once

#include "engine/core/System.h"
#include "engine/ui/Canvas.h"

#include <vector>

namespace Engine {

/// Knows every canvas, and lays them out at the end of each frame.
class CanvasSystem final : public System {
public:
    static CanvasSystem& Instance();

    void Add(Canvas& canvas) { canvases.emplace_back(canvas); }
    /// Those that are active and enabled, the topmost first.
    std::vector<Ref<Canvas>> ShownCanvases() const;
    void LayOut();

    void Run(Phase phase) override;

private:
    std::vector<Ref<Canvas>> canvases;
};

} // namespace Engine
