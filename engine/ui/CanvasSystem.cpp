/*
 * Keeps the canvases of the app, lays them out in the Present phase and lists the shown ones from
 * the top down.
 */
#include "engine/ui/CanvasSystem.h"

#include "engine/core/App.h"

namespace Engine {

CanvasSystem& CanvasSystem::Instance() {
    return AppLocal<CanvasSystem>();
}

std::vector<Ref<Canvas>> CanvasSystem::ShownCanvases() const {
    std::vector<Ref<Canvas>> shown;
    std::ranges::copy_if(canvases, std::back_inserter(shown),
                         [](const Ref<Canvas>& canvas) { return canvas && canvas->IsActiveAndEnabled(); });
    // Greatest depth first; at equal depth the higher instance id wins, which keeps the order
    // stable.
    std::ranges::sort(shown, std::greater{},
                      [](const Ref<Canvas>& canvas) { return std::pair(canvas->Depth(), canvas->InstanceId()); });
    return shown;
}

void CanvasSystem::LayOut() {
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    for (const Ref<Canvas>& canvas : canvases) {
        // Only activity counts here, so a disabled canvas is still laid out.
        if (canvas->Owner().IsActive()) {
            canvas->LayOut();
        }
    }
}

void CanvasSystem::Run(Phase phase) {
    if (phase == Phase::Present) {
        LayOut();
    }
}

} // namespace Engine
