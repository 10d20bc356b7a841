#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Lines its children up from left to right, or from top to bottom, each at its own size.
class RowLayout : public LayoutGroup {
public:
    static void Describe(Fields<RowLayout>& fields);

    void ApplyLayout() override;

private:
    bool vertical = false;
    float spacing = 0;
};

} // namespace Engine
