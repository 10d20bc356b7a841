/*
 * Counts the columns and rows, settles the cell size, places the whole block and then each item in
 * it. The order matters: the cell size may depend on the counts, and placing the block may resize
 * the element, so a flexible count comes from the size it had before.
 */
#include "engine/ui/layout/GridLayout.h"

namespace Engine {

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Include<LayoutGroup>()
        .Add("startCorner", &GridLayout::startCorner)
        .Add("startAxis", &GridLayout::startAxis)
        .Add("cellSize", &GridLayout::cellSize)
        .Add("spacing", &GridLayout::spacing)
        .Add("constraint", &GridLayout::constraint)
        .Add("constraintCount", &GridLayout::constraintCount);
}

void GridLayout::ApplyLayout() {
    const std::vector<Ref<RectTransform>> items = Items();
    const glm::ivec2 counts = CountCells(static_cast<int>(items.size()));
    const Vec2 cell = CellSizeFor(counts);
    // Spacing lies only between cells: three columns of 100 with a spacing of 10 take 320. Without
    // items there are no rows, and the height would be negative but for the limit.
    const Rect block = PlaceBlock(glm::max(Vec2(counts) * (cell + spacing) - spacing, 0.f));

    const bool startsRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool startsAbove = startCorner == Corner::UpperLeft || startCorner == Corner::UpperRight;
    for (int index = 0; index < std::ssize(items); ++index) {
        // Counted from the start corner: in three columns filled row by row, index 5 is column 2
        // of row 1.
        const glm::ivec2 step = startAxis == Direction::Horizontal ? glm::ivec2(index % counts.x, index / counts.x)
                                                                   : glm::ivec2(index / counts.y, index % counts.y);
        // Places count from the bottom left with y upwards, so starting above or at the right
        // reverses that axis.
        const Vec2 place(startsRight ? counts.x - 1 - step.x : step.x, startsAbove ? counts.y - 1 - step.y : step.y);
        PlaceItem(*items[index], {block.min + place * (cell + spacing), cell});
    }
}

glm::ivec2 GridLayout::CountCells(int itemCount) const {
    constexpr float Slack = 0.01f; ///< Lets cells fit a space that was sized to them.
    int axis = constraint == Constraint::FixedRowCount ? 1 : 0;
    int count = constraintCount;
    if (constraint == Constraint::Flexible) {
        axis = startAxis == Direction::Horizontal ? 0 : 1;
        // The last cell needs no spacing after it, so one is added to the room: 320 plus 10, over
        // 110, gives 3 cells.
        const Vec2 room = (InnerArea().size + spacing + Slack) / glm::max(cellSize + spacing, 1.f);
        count = std::min(static_cast<int>(room[axis]), itemCount);
    }
    glm::ivec2 counts;
    counts[axis] = std::max(count, 1);
    // Rounds up: 7 items in 3 columns need 3 rows.
    counts[1 - axis] = (itemCount + counts[axis] - 1) / counts[axis];
    return counts;
}

} // namespace Engine
