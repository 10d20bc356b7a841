#pragma once

#include "engine/ui/RectTransform.h"
#include "sdk/UI/Layout/RectLayoutPreset.h"

#include <string_view>
#include <vector>

namespace Zandrix::UI {

/// Switches a group of elements between named layouts.
class RectLayoutContainer : public Engine::Component {
public:
    static void Describe(Engine::Fields<RectLayoutContainer>& fields);

    /// Records the elements as they stand in a new preset, and returns its index.
    int AddCurrentLayout();

    void ApplyLayout(const RectLayoutPreset& preset) const;
    // False, and nothing changes, when there is no such preset.
    bool ApplyLayout(int presetIndex) const;
    bool ApplyLayout(std::string_view name) const;
    void ApplyLayoutWithIndex() { ApplyLayout(index); }

private:
    std::vector<Engine::Ref<Engine::RectTransform>> rects;
    std::vector<RectLayoutPreset> list;
    int index = 0; ///< Of the preset for `ApplyLayoutWithIndex`.
};

} // namespace Zandrix::UI
