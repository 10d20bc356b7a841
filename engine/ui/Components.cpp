/*
 * Makes the UI's component classes known to a ClassRegistry, grouped as their headers are: the
 * basic ones, graphics, input and layout.
 */
#include "engine/ui/Components.h"

#include "engine/core/data/ClassRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/input/Button.h"
#include "engine/ui/input/ScrollView.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/RowLayout.h"
#include "engine/ui/layout/SafeArea.h"

namespace Engine {

// A new UI component has to be added to one of these lists, or this function leaves it out of the
// registry.
void RegisterUIComponents(ClassRegistry& registry) {
    registry.Add<Canvas, CanvasGroup, Mask, OverModels, RectTransform>();
    registry.Add<Image, RawImage, Text>();
    registry.Add<Button, ScrollView>();
    registry.Add<GridLayout, RowLayout, SafeArea>();
}

} // namespace Engine
