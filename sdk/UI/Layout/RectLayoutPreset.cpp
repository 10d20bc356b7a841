/*
 * Removes values from a preset; those behind the removed one move up, and so fall to the element
 * before.
 */
#include "sdk/UI/Layout/RectLayoutPreset.h"

#include <stdexcept>

namespace Zandrix::UI {

bool RectLayoutPreset::Remove(const RectLayoutValues& removed) {
    const auto found = std::ranges::find(values, removed);
    if (found == values.end()) {
        return false;
    }
    values.erase(found);
    return true;
}

void RectLayoutPreset::RemoveAt(int index) {
    if (index < 0 || index >= Count()) {
        throw std::out_of_range("index");
    }
    values.erase(values.begin() + index);
}

} // namespace Zandrix::UI
