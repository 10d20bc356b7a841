#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/input/PointerEvent.h"

namespace Engine {

/// Lets the finger slide a child that is larger than the view. The child glides on when let go, and springs back from
/// beyond its ends. The view needs a graphic that takes hits, and a `Mask` if it is to hide what sticks out.
class ScrollView : public Component, public IDragHandler {
public:
    static void Describe(Fields<ScrollView>& fields);

    Ref<RectTransform> Content() const { return content; }
    bool IsHorizontal() const { return horizontal; }
    bool IsVertical() const { return vertical; }

    /// (0, 0) shows the bottom left of the content and (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    /// Moves only along the axes that scroll, and ends any glide.
    void SetNormalizedPosition(Vec2 position);
    /// Of the content, in canvas units a second.
    Vec2 Velocity() const { return velocity; }
    void StopMovement() { velocity = Vec2(0); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    /// The anchored positions of the content at which its edges meet the view's.
    struct Range {
        Vec2 atStart;
        Vec2 atEnd;

        Vec2 Overshoot(Vec2 position) const { return position - glm::clamp(position, atEnd, atStart); }
    };

    Range ScrollRange() const;
    void MoveContent(Vec2 position);
    void Glide(float seconds);

    Ref<RectTransform> content; ///< A child of the view.
    bool horizontal = true;
    bool vertical = true;

    Vec2 velocity{0};
    Vec2 grabbedPoint{0};    ///< In the view's space.
    Vec2 grabbedPosition{0}; ///< Of the content.
    Vec2 lastPosition{0};
    bool isDragging = false;
};

} // namespace Engine
