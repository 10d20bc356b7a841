/*
 * Works out cell sizes by dividing an element's inner room evenly.
 */
#include "sdk/UI/Layout/GridLayoutGroups.h"

namespace Zandrix::UI {

using namespace Engine;

namespace {

Vec2 ShareOut(Vec2 room, Vec2 spacing, glm::ivec2 counts) {
    // n cells have n - 1 gaps, so one spacing is added before dividing: 320 wide with spacing 10
    // and 3 columns gives 330 / 3 - 10 = 100. A count of 0 acts as 1.
    return glm::max((room + spacing) / Vec2(glm::max(counts, 1)) - spacing, 0.f);
}

} // namespace

Vec2 AutoExpandGridLayoutGroup::CellSizeFor(glm::ivec2 counts) const {
    return ShareOut(InnerArea().size, spacing, counts);
}

Vec2 ResizedGridLayoutGroup::CellSizeFor(glm::ivec2 /*counts*/) const {
    const float width = ShareOut(InnerArea().size, spacing, {constraintCount, 1}).x;
    return {width, cellSize.x > 0 ? cellSize.y * width / cellSize.x : cellSize.y};
}

} // namespace Zandrix::UI
