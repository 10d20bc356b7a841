/*
 * Adds up the items' widths, takes the greatest height, has the block placed and then sets the
 * items side by side in it.
 */
#include "engine/ui/layout/RowLayout.h"

namespace Engine {

void RowLayout::Describe(Fields<RowLayout>& fields) {
    fields.Include<LayoutGroup>().Add("spacing", &RowLayout::spacing);
}

void RowLayout::ApplyLayout() {
    const std::vector<Ref<RectTransform>> items = Items();

    Vec2 total(0);
    for (const Ref<RectTransform>& item : items) {
        // Widths of 30 and 40 with a spacing of 5 make 75.
        total.x += item->Size().x + (item == items.front() ? 0 : spacing);
        total.y = std::max(total.y, item->Size().y);
    }
    const Rect block = PlaceBlock(total);

    float used = 0;
    for (const Ref<RectTransform>& item : items) {
        const Vec2 size = item->Size();
        // The alignment decides only the height at which a lower item sits; x is replaced by the
        // running offset.
        Vec2 min = block.min + (block.size - size) * PivotOf(childAlignment);
        min.x = block.min.x + used;
        PlaceItem(*item, {min, size});
        used += size.x + spacing;
    }
}

} // namespace Engine
