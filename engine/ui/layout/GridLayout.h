#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Puts its children into cells of one size.
class GridLayout : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Direction { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    static void Describe(Fields<GridLayout>& fields);

    void ApplyLayout() override;

protected:
    /// The size that the cells get in a grid of so many columns (x) and rows (y).
    virtual Vec2 CellSizeFor(glm::ivec2 /*counts*/) const { return cellSize; }

    Corner startCorner = Corner::UpperLeft;
    Direction startAxis = Direction::Horizontal;
    Vec2 cellSize{100};
    Vec2 spacing{0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

private:
    glm::ivec2 CountCells(int itemCount) const;
};

} // namespace Engine
