#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Lines its children up from left to right, each at its own size.
class RowLayout : public LayoutGroup {
public:
    static void Describe(Fields<RowLayout>& fields);

    void ApplyLayout() override;

private:
    float spacing = 0;
};

} // namespace Engine
