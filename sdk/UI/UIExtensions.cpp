/*
 * Reads and writes the rectangle of a UI element through whichever of its components the caller
 * holds. Most functions go through RectOf, which finds the RectTransform of the component's owner.
 * The anchor and pivot getters sort raw fractions into named edges with one shared template, and
 * the layout pair copies a whole placement out and back.
 */
#include "sdk/UI/UIExtensions.h"

namespace Zandrix::UI::UIExtensions {

using namespace Engine;

namespace {

// Gives a mutable rectangle even for a const component, so getters and setters can share it.
RectTransform& RectOf(const Component& element) {
    return RectTransform::Of(element.Owner());
}

// Names the edge that a pair of fractions stands for. The comparisons are exact: (0, 1) is
// Stretch, (0.5, 0.5) is the middle, while (0, 0.5) and (0.2, 0.2) are both Custom.
template <class Edge>
Edge EdgeOf(float min, float max, Edge low, Edge middle, Edge high) {
    if (min != max) {
        return min == 0 && max == 1 ? Edge::Stretch : Edge::Custom;
    }
    if (min == 0.5f) {
        return middle;
    }
    if (min == 0) {
        return low;
    }
    return min == 1 ? high : Edge::Custom;
}

HorizontalEdge HorizontalEdgeOf(Vec2 min, Vec2 max) {
    return EdgeOf(min.x, max.x, HorizontalEdge::Left, HorizontalEdge::Center, HorizontalEdge::Right);
}

// Low is Bottom, since y grows upwards. The enum numbers Top first, so the edges must be passed by
// name and not by number.
VerticalEdge VerticalEdgeOf(Vec2 min, Vec2 max) {
    return EdgeOf(min.y, max.y, VerticalEdge::Bottom, VerticalEdge::Middle, VerticalEdge::Top);
}

} // namespace

// Transforms the rectangle's outline and then takes its bounds, so a turned element gives a box
// larger than itself: a square of 100 turned by 45 degrees covers about 141 by 141.
Rect GetWorldRect(const Component& element) {
    const FlatTransform toWorld = FlatTransform::Of(element.Owner().LocalToWorld());
    return Polygon::Of(RectOf(element).LocalRect()).Transformed(toWorld).Bounds();
}

Vec2 GetSize(const Component& element) {
    return RectOf(element).Size();
}

float GetWidth(const Component& element) {
    return GetSize(element).x;
}

float GetHeight(const Component& element) {
    return GetSize(element).y;
}

Vec2 GetDeltaSize(const Component& element) {
    return RectOf(element).SizeDelta();
}

float GetDeltaWidth(const Component& element) {
    return GetDeltaSize(element).x;
}

float GetDeltaHeight(const Component& element) {
    return GetDeltaSize(element).y;
}

HorizontalEdge GetHorizontalAnchor(const Component& element) {
    return HorizontalEdgeOf(RectOf(element).AnchorMin(), RectOf(element).AnchorMax());
}

VerticalEdge GetVerticalAnchor(const Component& element) {
    return VerticalEdgeOf(RectOf(element).AnchorMin(), RectOf(element).AnchorMax());
}

// The pivot is a single point and serves as both ends, so the result is never Stretch.
HorizontalEdge GetHorizontalPivot(const Component& element) {
    return HorizontalEdgeOf(RectOf(element).Pivot(), RectOf(element).Pivot());
}

VerticalEdge GetVerticalPivot(const Component& element) {
    return VerticalEdgeOf(RectOf(element).Pivot(), RectOf(element).Pivot());
}

RectLayoutValues GetLayoutValues(const Component& element) {
    const RectTransform& rect = RectOf(element);
    return {.localPosition = rect.Owner().LocalPosition(),
            .anchoredPosition = rect.AnchoredPosition(),
            .anchorMax = rect.AnchorMax(),
            .anchorMin = rect.AnchorMin(),
            .offsetMax = rect.OffsetMax(),
            .offsetMin = rect.OffsetMin(),
            .pivot = rect.Pivot(),
            .sizeDelta = rect.SizeDelta(),
            .localRotation = rect.Owner().LocalRotation(),
            .localScale = rect.Owner().LocalScale()};
}

// Leaves offsetMin and offsetMax of the values unread; the anchors, pivot, size delta and anchored
// position place the rectangle.
void SetLayoutValues(Component& element, const RectLayoutValues& values) {
    RectTransform& rect = RectOf(element);
    rect.Owner().SetLocalPose(values.localPosition, values.localRotation, values.localScale);
    rect.SetAnchors(values.anchorMin, values.anchorMax);
    rect.SetPivot(values.pivot);
    rect.SetSizeDelta(values.sizeDelta);
    // Comes last, so that the anchored position stands whatever the pose, anchors, pivot and size
    // did to it before.
    rect.SetAnchoredPosition(values.anchoredPosition);
}

void CutOffRadial360Top(Image& image, float ratio) {
    image.SetFill(FillMethod::Radial360, FillOrigin::Top);
    image.SetFillAmount(ratio);
}

void CutOffRadial360Centerized(Image& image, float ratio) {
    CutOffRadial360Top(image, ratio);
    // Turns back by half of the filled angle: a fill of 0.25 spans 90 degrees clockwise from the
    // top, and 180 * 0.25 = 45 degrees anticlockwise centres it. This replaces the rotation that
    // the element had.
    image.Owner().SetLocalEulerAngles({0, 0, 180 * image.FillAmount()});
}

} // namespace Zandrix::UI::UIExtensions
