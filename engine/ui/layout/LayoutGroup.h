#pragma once

#include "engine/render/text/TextLayout.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace Engine {

/// A component that arranges its element, or those below it. While enabled on an active object it is asked in every
/// frame before drawing, parents first.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void ApplyLayout() = 0;
};

/// Room left free inside an element's edges, in canvas units.
struct Padding {
    static void Describe(Fields<Padding>& fields);

    Vec2 Total() const { return {left + right, bottom + top}; }

    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

/// Arranges the active children that have a rectangle, as one block.
class LayoutGroup : public Component, public ILayoutController {
public:
    static void Describe(Fields<LayoutGroup>& fields);

protected:
    std::vector<Ref<RectTransform>> Items() const;
    /// The element's rectangle less the padding.
    Rect InnerArea() const;
    /// Where a block of that size goes. With `fitsWidth` or `fitsHeight` the element is first sized to hold it.
    Rect PlaceBlock(Vec2 size);
    /// Makes the item cover `cell`, which is in the group's own space.
    static void PlaceItem(RectTransform& item, Rect cell);

    Padding padding;
    Alignment childAlignment = Alignment::MiddleCenter;
    bool fitsWidth = false;
    bool fitsHeight = false;
};

} // namespace Engine
