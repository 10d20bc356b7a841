/*
 * Holds the steps that layout groups share: gathering the items, finding where their block goes
 * and putting each item into its cell. Layouts are applied in every frame, so sizes and positions
 * are written only when they differ.
 */
#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

void Padding::Describe(Fields<Padding>& fields) {
    fields.Add("left", &Padding::left)
        .Add("right", &Padding::right)
        .Add("top", &Padding::top)
        .Add("bottom", &Padding::bottom);
}

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Add("padding", &LayoutGroup::padding)
        .Add("childAlignment", &LayoutGroup::childAlignment)
        .Add("fitsWidth", &LayoutGroup::fitsWidth)
        .Add("fitsHeight", &LayoutGroup::fitsHeight);
}

// Keeps the order of the children. An inactive child is left out altogether, so it leaves no gap.
std::vector<Ref<RectTransform>> LayoutGroup::Items() const {
    std::vector<Ref<RectTransform>> items;
    for (const SceneObject* child : Owner().ChildrenView()) {
        if (const Ref<RectTransform> rect = child->GetComponent<RectTransform>(); rect && child->IsActiveSelf()) {
            items.push_back(rect);
        }
    }
    return items;
}

Rect LayoutGroup::InnerArea() const {
    const Rect area = RectTransform::Of(Owner()).LocalRect();
    return {area.min + Vec2(padding.left, padding.bottom), area.size - padding.Total()};
}

Rect LayoutGroup::PlaceBlock(Vec2 size) {
    RectTransform& rect = RectTransform::Of(Owner());
    const Vec2 needed = size + padding.Total();
    const Vec2 now = rect.Size();
    if (const Vec2 fitted(fitsWidth ? needed.x : now.x, fitsHeight ? needed.y : now.y); fitted != now) {
        rect.SetSize(fitted);
    }
    // Read only after the element was resized, or the block would be aligned in the old area. At a
    // pivot of 0.5, a block of 200 in a width of 300 starts 50 in; a block that is too large
    // sticks out.
    const Rect area = InnerArea();
    return {area.min + (area.size - size) * PivotOf(childAlignment), size};
}

void LayoutGroup::PlaceItem(RectTransform& item, Rect cell) {
    if (item.Size() != cell.size) {
        item.SetSize(cell.size);
    }
    const Vec3 now = item.Owner().LocalPosition();
    // An item's position is that of its pivot: a cell from 100 to 150 with a pivot of 0.5 puts it
    // at 125. The depth stays as it was.
    if (const Vec3 position(cell.min + cell.size * item.Pivot(), now.z); position != now) {
        item.Owner().SetLocalPosition(position);
    }
}

} // namespace Engine
