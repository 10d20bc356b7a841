#pragma once

#include "engine/ui/layout/GridLayout.h"

namespace Zandrix::UI {

/// A grid whose cells grow, or shrink, to fill its element.
class AutoExpandGridLayoutGroup : public Engine::GridLayout {
private:
    Engine::Vec2 CellSizeFor(glm::ivec2 counts) const override;
};

/// A grid whose cells keep their shape and are as wide as lets `constraintCount` columns fill its element.
class ResizedGridLayoutGroup : public Engine::GridLayout {
public:
    ResizedGridLayoutGroup() { constraint = Constraint::FixedColumnCount; }

private:
    Engine::Vec2 CellSizeFor(glm::ivec2 counts) const override;
};

} // namespace Zandrix::UI
