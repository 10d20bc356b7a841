/*
 * Works out rectangles from anchors and keeps the scene objects' positions in step with them.
 * Sizes are computed on demand from the parent's area, while positions are stored in the objects
 * and have to be placed again after a change. Setters go through Change, which takes over moves
 * made on the object itself, edits the fields and then places the whole subtree. What the last
 * placing did is remembered, so that such moves can be told from its own.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"

namespace Engine {

void RectTransform::Describe(Fields<RectTransform>& fields) {
    fields.Add("anchorMin", &RectTransform::anchorMin)
        .Add("anchorMax", &RectTransform::anchorMax)
        .Add("pivot", &RectTransform::pivot)
        .Add("anchoredPosition", &RectTransform::anchoredPosition)
        .Add("sizeDelta", &RectTransform::sizeDelta);
}

RectTransform& RectTransform::Of(SceneObject& object) {
    const Ref<RectTransform> found = object.GetComponent<RectTransform>();
    return found ? *found : *object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Change([&] {
        anchorMin = min;
        anchorMax = max;
    });
}

void RectTransform::SetPivot(Vec2 value) {
    Change([&] { pivot = value; });
}

Vec2 RectTransform::AnchoredPosition() const {
    const Vec2 position(Owner().LocalPosition());
    if (position == placedAt || isCanvas) {
        return anchoredPosition;
    }
    // Under the same parent the recorded anchor point counts, because the parent may have been
    // resized since: an object placed from anchor point 50 and moved to 70 has an anchored
    // position of 20. After a change of parent, or before the first placing, the point is worked
    // out afresh.
    return position - (placedUnder == Owner().Parent() ? anchorPoint : AnchorPointWithin(ParentArea()));
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    Change([&] { anchoredPosition = value; });
}

void RectTransform::SetSizeDelta(Vec2 value) {
    Change([&] { sizeDelta = value; });
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    Change([&] {
        sizeDelta = max - min;
        // The pivot's share of the size leads from the lower left corner to the pivot. Offsets of
        // 10 and -10 with a pivot of 0.5 give a sizeDelta of -20 and an anchored position of 0.
        anchoredPosition = min + sizeDelta * pivot;
    });
}

Vec2 RectTransform::Size() const {
    return LocalRect().size;
}

void RectTransform::SetSize(Vec2 value) {
    // Solves the sum in RectWithin for sizeDelta, so the size holds only until the parent's area
    // changes, unless the anchors coincide.
    SetSizeDelta(value - ParentArea().size * (anchorMax - anchorMin));
}

Rect RectTransform::LocalRect() const {
    // With coinciding anchors the parent adds nothing to the size, so the climb through the
    // ancestors can stop here.
    return RectWithin(anchorMin == anchorMax ? Rect{} : ParentArea());
}

Ref<RectTransform> RectTransform::ParentRect() const {
    const Ref<SceneObject> parent = Owner().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

FlatTransform RectTransform::ToScreen() const {
    const Ref<Canvas> canvas = GetComponentAbove<Canvas>(Search::All);
    return FlatTransform::Of((canvas ? canvas->WorldToScreen() : Mat4(1)) * Owner().LocalToWorld());
}

Rect RectTransform::ScreenRect() const {
    return Polygon::Of(LocalRect()).Transformed(ToScreen()).Bounds();
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    const std::optional<FlatTransform> toLocal = ToScreen().Inverse();
    return toLocal ? std::optional(toLocal->Apply(screenPoint)) : std::nullopt;
}

void RectTransform::Place() {
    PlaceTreeWithin(ParentArea());
}

Rect RectTransform::ParentArea() const {
    const Ref<RectTransform> parent = ParentRect();
    return parent ? parent->LocalRect() : Rect{};
}

Rect RectTransform::RectWithin(Rect parentArea) const {
    const Vec2 size = parentArea.size * (anchorMax - anchorMin) + sizeDelta;
    return {-size * pivot, size};
}

Vec2 RectTransform::AnchorPointWithin(Rect parentArea) const {
    return parentArea.min + parentArea.size * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::Change(const std::function<void()>& change) {
    // This must come before the edit: AnchoredPosition depends on the fields, and a later call
    // could overwrite the value just set.
    AdoptMove();
    change();
    Place();
}

void RectTransform::AdoptMove() {
    // Read before placedAt is updated, since the comparison with placedAt is what reveals a move.
    anchoredPosition = AnchoredPosition();
    placedAt = Vec2(Owner().LocalPosition());
}

void RectTransform::PlaceWithin(Rect parentArea) {
    if (isCanvas) {
        return;
    }
    AdoptMove();
    anchorPoint = AnchorPointWithin(parentArea);
    placedUnder = Owner().Parent();
    if (const Vec2 position = anchorPoint + anchoredPosition; position != placedAt) {
        Owner().SetLocalPosition(Vec3(position, Owner().LocalPosition().z));
        placedAt = position;
    }
}

void RectTransform::PlaceTreeWithin(Rect parentArea) {
    PlaceWithin(parentArea);
    // Handing the area down spares each child the climb through its ancestors. A child without a
    // rectangle ends the descent on its branch.
    const Rect area = RectWithin(parentArea);
    for (const SceneObject* child : Owner().ChildrenView()) {
        if (const Ref<RectTransform> rect = child->GetComponent<RectTransform>()) {
            rect->PlaceTreeWithin(area);
        }
    }
}

} // namespace Engine
