#pragma once

#include "engine/core/scene/Component.h"
#include "engine/ui/Polygon.h"

#include <functional>
#include <optional>

namespace Engine {

/// The rectangle of a UI element, tied to its parent's by anchors. Lengths are canvas units, x right and y up.
///
/// The pivot stands at the scene object's position, so scale and rotation are the object's own, and moving the object
/// changes the anchored position just as setting the anchored position moves the object.
class RectTransform final : public Component {
public:
    static void Describe(Fields<RectTransform>& fields);

    /// The object's rectangle; one is added when it has none.
    static RectTransform& Of(SceneObject& object);

    /// The anchors are shares of the parent's rectangle, from its bottom left.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    /// A share of the rectangle itself.
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);
    /// How much larger the rectangle is than the space between its anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);

    /// From the lower anchor to the bottom left corner, and from the upper anchor to the top right one.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const;
    /// Keeps the anchors.
    void SetSize(Vec2 value);
    /// In the object's own space, where the pivot is at the origin.
    Rect LocalRect() const;
    /// Empty when the parent has none.
    Ref<RectTransform> ParentRect() const;

    /// From the object's own space to pixels.
    FlatTransform ToScreen() const;
    /// The pixels that the rectangle covers, from the bottom left of the screen; when turned, those around it.
    Rect ScreenRect() const;
    /// The point of the object's own space that shows at a pixel. None while the element is scaled to nothing.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;

    /// Brings the positions of the object and of the elements below it up to date.
    void Place();

private:
    friend class Canvas;

    void OnJoinWorld() override { Place(); }
    void OnRearranged() override { Place(); }

    Rect ParentArea() const;
    Rect RectWithin(Rect parentArea) const;
    Vec2 AnchorPointWithin(Rect parentArea) const;
    void PlaceWithin(Rect parentArea);
    void PlaceTreeWithin(Rect parentArea);
    void Change(const std::function<void()>& change);
    void AdoptMove();

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{100};

    // As of the last placing, to tell when somebody else has moved the object.
    Vec2 placedAt{0};
    Vec2 anchorPoint{0};
    std::optional<Ref<SceneObject>> placedUnder;
    bool isCanvas = false; ///< The canvas, not the anchors, decides where the object stands.
};

} // namespace Engine
