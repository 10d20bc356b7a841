#include "engine/ui/layout/RowLayout.h"

namespace Engine {

void RowLayout::Describe(Fields<RowLayout>& fields) {
    fields.Include<LayoutGroup>().Add("vertical", &RowLayout::vertical).Add("spacing", &RowLayout::spacing);
}

void RowLayout::ApplyLayout() {
    const int along = vertical ? 1 : 0;
    const int across = 1 - along;
    const std::vector<Ref<RectTransform>> items = Items();

    Vec2 total(0);
    for (const Ref<RectTransform>& item : items) {
        total[along] += item->Size()[along] + (item == items.front() ? 0 : spacing);
        total[across] = std::max(total[across], item->Size()[across]);
    }
    const Rect block = PlaceBlock(total);

    float used = 0;
    for (const Ref<RectTransform>& item : items) {
        const Vec2 size = item->Size();
        Vec2 min = block.min + (block.size - size) * PivotOf(childAlignment);
        min[along] = vertical ? block.Max().y - used - size.y : block.min.x + used;
        PlaceItem(*item, {min, size});
        used += size[along] + spacing;
    }
}

} // namespace Engine
