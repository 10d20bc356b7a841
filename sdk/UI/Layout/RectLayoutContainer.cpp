/*
 * Records and restores the places of a list of elements. A preset holds one set of values per
 * element, matched by position in `rects`; applying by name goes through the index, and that
 * through the preset itself.
 */
#include "sdk/UI/Layout/RectLayoutContainer.h"

#include "sdk/UI/UIExtensions.h"

#include <fmt/core.h>

namespace Zandrix::UI {

using namespace Engine;

void RectLayoutContainer::Describe(Fields<RectLayoutContainer>& fields) {
    fields.Add("rects", &RectLayoutContainer::rects)
        .Add("list", &RectLayoutContainer::list)
        .Add("index", &RectLayoutContainer::index)
        .Action("ApplyLayoutWithIndex", &RectLayoutContainer::ApplyLayoutWithIndex);
}

int RectLayoutContainer::AddCurrentLayout() {
    const int added = static_cast<int>(list.size());
    RectLayoutPreset& preset = list.emplace_back();
    preset.name = fmt::format("Element {}", added);
    for (const Ref<RectTransform>& rect : rects) {
        // An unset element still takes a slot, filled with defaults, so that the values after it
        // stay in step with `rects`.
        preset.Add(rect ? UIExtensions::GetLayoutValues(*rect) : RectLayoutValues{});
    }
    return added;
}

void RectLayoutContainer::ApplyLayout(const RectLayoutPreset& preset) const {
    for (int i = 0; i < preset.Count() && i < std::ssize(rects); ++i) {
        if (rects[i]) {
            UIExtensions::SetLayoutValues(*rects[i], preset[i]);
        }
    }
}

bool RectLayoutContainer::ApplyLayout(int presetIndex) const {
    if (presetIndex < 0 || presetIndex >= std::ssize(list)) {
        return false;
    }
    ApplyLayout(list[presetIndex]);
    return true;
}

bool RectLayoutContainer::ApplyLayout(std::string_view name) const {
    // For an unknown name the index equals the size of the list, which the range check turns into
    // false. Among equal names the first wins.
    return ApplyLayout(static_cast<int>(std::ranges::find(list, name, &RectLayoutPreset::name) - list.begin()));
}

} // namespace Zandrix::UI
