#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Graphic.h"

#include <optional>
#include <vector>

namespace Engine {

/// What the groups and masks at and above an element do to it.
struct InheritedEffects {
    float alpha = 1;
    bool isInteractable = true;
    bool blocksRaycasts = true;
    std::optional<Polygon> clip; ///< In pixels.
    const OverModels* layer = nullptr;
};

/// An active, enabled graphic as it appears on its canvas.
struct ShownGraphic {
    const Graphic* graphic = nullptr;
    FlatTransform toScreen;
    InheritedEffects effects;
};

/// The graphics of the canvas at and below `top`, from back to front. Drawing and hit testing both go by this list.
std::vector<ShownGraphic> ShownGraphics(const Canvas& canvas, const SceneObject& top);

} // namespace Engine
