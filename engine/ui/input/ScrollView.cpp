/*
 * Slides the content by setting its anchored position. While a drag lasts, the position follows
 * from the point that was grabbed, and each late update measures the velocity; afterwards the late
 * update uses that velocity to glide and to spring back. The range is worked out anew at each use,
 * so content that changes size is taken into account. All moves pass through one method that keeps
 * the locked axes still.
 */
#include "engine/ui/input/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/ui/layout/LayoutGroup.h"

#include <cmath>

namespace Engine {

namespace {

constexpr float OvershootShare = 0.35f;    ///< How much of a drag beyond an end the content follows.
constexpr float SpringRate = 14;           ///< Per second.
constexpr float VelocityRate = 20;         ///< How fast the measured velocity follows the finger's, per second.
constexpr float DecelerationRate = 0.135f; ///< The share of a glide's speed that is left after a second.
constexpr float RestSpeed = 1;             ///< Canvas units a second.
constexpr float RestDistance = 0.1f;       ///< Canvas units.

} // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Add("content", &ScrollView::content)
        .Add("horizontal", &ScrollView::horizontal)
        .Add("vertical", &ScrollView::vertical);
}

// Content 300 wide in a view 100 wide has a travel of 200; moved 50 to the left of its start, it
// gives 0.25. An axis without travel gives 0, and an overshoot goes below 0 or above 1.
Vec2 ScrollView::NormalizedPosition() const {
    const Range range = ScrollRange();
    const Vec2 travel = range.atStart - range.atEnd;
    const Vec2 travelled = range.atStart - content->AnchoredPosition();
    return {travel.x > 0 ? travelled.x / travel.x : 0, travel.y > 0 ? travelled.y / travel.y : 0};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    // Content that was filled in this frame has yet to take its size.
    if (const Ref<LayoutGroup> layout = content->GetComponent<LayoutGroup>(); layout && layout->IsEnabled()) {
        layout->ApplyLayout();
    }
    const Range range = ScrollRange();
    MoveContent(range.atStart + (range.atEnd - range.atStart) * position);
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    isDragging = true;
    // Taken from where the press began, so the content also makes up the distance that the finger
    // covered before it passed the drag threshold.
    grabbedPoint = RectTransform::Of(Owner()).ScreenToLocal(event.pressPosition).value_or(Vec2(0));
    grabbedPosition = lastPosition = content->AnchoredPosition();
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> point = RectTransform::Of(Owner()).ScreenToLocal(event.position);
    if (isDragging && point) {
        const Vec2 wanted = grabbedPosition + *point - grabbedPoint;
        // A finger 100 units beyond an end takes the content only 35 beyond it.
        MoveContent(wanted - ScrollRange().Overshoot(wanted) * (1 - OvershootShare));
    }
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    isDragging = false;
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0) {
        return;
    }
    if (isDragging) {
        // A finger that rests before it lets go brings the velocity down towards zero, so the
        // content does not shoot off.
        velocity = Lerp(velocity, (content->AnchoredPosition() - lastPosition) / seconds, seconds * VelocityRate);
        lastPosition = content->AnchoredPosition();
    } else {
        Glide(seconds);
    }
}

void ScrollView::OnDisable() {
    isDragging = false;
    StopMovement();
}

ScrollView::Range ScrollView::ScrollRange() const {
    const Rect view = RectTransform::Of(Owner()).LocalRect();
    const Vec2 scale(content->Owner().LocalScale());
    const Rect area = content->LocalRect();
    const Vec2 anchorPoint = Vec2(content->Owner().LocalPosition()) - content->AnchoredPosition();
    // With a view from 0 to 100, content from 0 to 300 at scale 1 and an anchor point of 0, the
    // start is 0 and the end -200.
    Range range{view.min - anchorPoint - area.min * scale, view.Max() - anchorPoint - area.Max() * scale};
    // Content that is smaller than the view rests at its top left.
    range.atEnd.x = std::min(range.atEnd.x, range.atStart.x);
    // The top edges meet at `atEnd`, so here the start gives way. This also keeps `atEnd` from
    // exceeding `atStart`, as the clamp in `Overshoot` requires.
    range.atStart.y = std::max(range.atStart.y, range.atEnd.y);
    return range;
}

void ScrollView::MoveContent(Vec2 position) {
    const Vec2 now = content->AnchoredPosition();
    if (const Vec2 next(horizontal ? position.x : now.x, vertical ? position.y : now.y); next != now) {
        content->SetAnchoredPosition(next);
    }
}

void ScrollView::Glide(float seconds) {
    Vec2 position = content->AnchoredPosition();
    const Vec2 overshoot = ScrollRange().Overshoot(position);
    // The share of the overshoot that is closed in this frame, about 0.21 at 60 frames a second.
    // Being exponential, it adds up to the same over a second at other frame rates.
    const float pull = 1 - std::exp(-SpringRate * seconds);
    for (int axis = 0; axis < 2; ++axis) {
        velocity[axis] *= overshoot[axis] != 0 ? (1 - pull) * (1 - pull) : std::pow(DecelerationRate, seconds);
        if (std::abs(velocity[axis]) < RestSpeed) {
            velocity[axis] = 0;
        }
        position[axis] += velocity[axis] * seconds;
        // The last bit is closed at once, or the content would only ever draw nearer to its end.
        position[axis] -= overshoot[axis] * (std::abs(overshoot[axis]) < RestDistance ? 1 : pull);
    }
    MoveContent(position);
}

} // namespace Engine
