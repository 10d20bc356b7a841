/*
 * Turns the end of a drag into a target page and moves the view there over the following updates.
 * The optional target is the whole state: OnEndDrag sets it, OnUpdate works towards it and clears
 * it on arrival, and OnBeginDrag drops it so that the glide does not pull against the finger.
 */
#include "sdk/UI/ScrollInertiaSnap.h"

#include "engine/core/Time.h"

namespace Zandrix::UI {

using namespace Engine;

namespace {

constexpr float SwingSeconds = 0.2f;     ///< For how long the speed at release counts.
constexpr float ArrivalDistance = 1e-3f; ///< In shares of the whole travel.

} // namespace

void ScrollInertiaSnap::Describe(Fields<ScrollInertiaSnap>& fields) {
    fields.Include<ScrollView>()
        .Add("horizontalPages", &ScrollInertiaSnap::horizontalPages)
        .Add("verticalPages", &ScrollInertiaSnap::verticalPages)
        .Add("smooth", &ScrollInertiaSnap::smooth);
}

void ScrollInertiaSnap::OnBeginDrag(const PointerEvent& event) {
    ScrollView::OnBeginDrag(event);
    target.reset();
    OnStartDrag.Raise();
}

void ScrollInertiaSnap::OnEndDrag(const PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    // At least 1, so content no larger than the view cannot cause a division by zero.
    const Vec2 travel = glm::max(Content()->Size() - RectTransform::Of(Owner()).Size(), 1.f);
    // Velocity is subtracted because the position grows as the content moves back. With a travel
    // of 200, a speed of -300 adds 300 * 0.2 / 200 = 0.3; from 0 with three pages that is 0.3 * 2
    // = 0.6, which rounds to page 1.
    const Vec2 swungTo = glm::clamp(NormalizedPosition() - Velocity() * SwingSeconds / travel, 0.f, 1.f);
    target = Page(glm::round(swungTo * Vec2(LastPage())));
    OnFinishDrag.Raise(*target);
}

void ScrollInertiaSnap::OnUpdate() {
    if (!target) {
        return;
    }
    const Vec2 now = NormalizedPosition();
    // The divisor is at least 1, as an axis with a single page would otherwise give 0 / 0.
    const Vec2 pagePosition = Vec2(*target) / Vec2(glm::max(LastPage(), 1));
    // Along an axis with a single page there is nothing to snap to.
    const Vec2 goal = glm::mix(now, pagePosition, glm::greaterThan(LastPage(), Page(0)));
    if (glm::distance(now, goal) > ArrivalDistance) {
        SetNormalizedPosition(Lerp(now, goal, smooth * Time::RealDelta()));
    } else {
        // Each step above closes only a share of the gap, so the last bit is set exactly.
        SetNormalizedPosition(goal);
        // The exchange empties the target before the handlers run, so the arrival is reported
        // once.
        OnFinishSnap.Raise(*std::exchange(target, std::nullopt));
    }
}

ScrollInertiaSnap::Page ScrollInertiaSnap::LastPage() const {
    // An axis that does not scroll counts as one page. Three columns without vertical scrolling
    // give (2, 0), and a page count below 1 is raised to 0 here.
    return glm::max(Page(IsHorizontal() ? horizontalPages : 1, IsVertical() ? verticalPages : 1) - 1, 0);
}

} // namespace Zandrix::UI
