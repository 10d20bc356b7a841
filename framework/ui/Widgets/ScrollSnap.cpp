/*
 * Turns the end of a drag into a glide to a whole page. A release picks the page index, the index
 * gives a normalised target, and OnUpdate() closes in on it frame by frame until it arrives.
 * Beginning a drag cancels the glide and remembers the page that a swipe will count from.
 */
#include "framework/ui/Widgets/ScrollSnap.h"

#include "engine/core/Time.h"

#include <cmath>

namespace {

constexpr float ArrivalDistance = 0.009f;
constexpr float JumpY = 0.9f;

// Pages spread evenly over 0 to 1: page 2 of 5 lies at 2 / 4 = 0.5. A single page lies at 0, which
// also avoids dividing by zero.
float PositionOf(int page, int pages) {
    return pages > 1 ? static_cast<float>(page) / static_cast<float>(pages - 1) : 0;
}

int Clamped(int page, int pages) {
    // The lower bound is applied last, so a count of 0 yields page 0 and not -1.
    return std::max(0, std::min(page, pages - 1));
}

int NearestPage(float position, int pages) {
    // With 5 pages, position 0.6 gives 2.4 and so page 2.
    return Clamped(static_cast<int>(std::lrint(position * static_cast<float>(pages - 1))), pages);
}

} // namespace

void ScrollSnap::Describe(Engine::Fields<ScrollSnap>& fields) {
    fields.Include<ScrollView>()
        .Add("contentParent", &ScrollSnap::contentParent)
        .Add("hOffset", &ScrollSnap::hOffset)
        .Add("horizontalPages", &ScrollSnap::horizontalPages)
        .Add("verticalPages", &ScrollSnap::verticalPages)
        .Add("smooth", &ScrollSnap::smooth);
}

void ScrollSnap::InitPages(int xPages, int yPages) {
    horizontalPages = xPages;
    verticalPages = yPages;
    targetPosition = GetSnapPosition();
}

Engine::Vec2 ScrollSnap::GetSnapPosition() const {
    Engine::Vec2 position = NormalizedPosition();
    if (IsHorizontal() && horizontalPages > 0) {
        position.x = PositionOf(hIndex, horizontalPages);
    }
    if (IsVertical() && verticalPages > 0) {
        position.y = PositionOf(vIndex, verticalPages);
    }
    return position;
}

void ScrollSnap::SetPagePosition(int xPage, int /*yPage*/) {
    SetNormalizedPosition({PositionOf(xPage, horizontalPages), JumpY});
    OnUpdate();
    targetPosition = GetSnapPosition();
}

void ScrollSnap::Snap(int id) {
    // The index has to be settled first, because GetSnapPosition() derives the target from it.
    UpdateIndex(id);
    targetPosition = GetSnapPosition();
    snapping = true;
    OnFinishDrag.Raise(hIndex);
}

void ScrollSnap::UpdateIndex(int indexDelta) {
    const Engine::Vec2 position = NormalizedPosition();
    if (IsHorizontal() && horizontalPages > 0) {
        // A swipe counts from the page where the drag began, not from where the content was
        // dragged to, so a release turns one page at most.
        hIndex = indexDelta != 0 ? Clamped(prevHIndex + indexDelta, horizontalPages)
                                 : NearestPage(position.x, horizontalPages);
    }
    if (IsVertical() && verticalPages > 0) {
        vIndex = NearestPage(position.y, verticalPages);
    }
}

void ScrollSnap::OnBeginDrag(const Engine::PointerEvent& event) {
    ScrollView::OnBeginDrag(event);
    snapping = false;
    prevHIndex = hIndex;
    OnStartDrag.Raise();
}

void ScrollSnap::OnEndDrag(const Engine::PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    const float speed = Velocity().x;
    if (std::abs(speed) > SWIPE_VELOCITY) {
        // Content moving to the right uncovers the page before, hence the opposite sign.
        Snap(speed > 0 ? -1 : 1);
    } else {
        Snap(0);
    }
}

void ScrollSnap::OnUpdate() {
    if (!snapping) {
        return;
    }
    // Each frame covers a share of the remaining distance: at a smooth of 10, a frame of 0.02
    // seconds covers a fifth of it.
    const Engine::Vec2 position = Engine::Lerp(NormalizedPosition(), targetPosition, smooth * Engine::Time::Delta());
    snapping = glm::distance(position, targetPosition) >= ArrivalDistance;
    // The last step lands exactly on the target, since the shrinking steps would otherwise stop
    // just short.
    SetNormalizedPosition(snapping ? position : targetPosition);
    if (!snapping) {
        OnFinishSnap.Raise(NearestPage(targetPosition.x, horizontalPages));
    }
}
