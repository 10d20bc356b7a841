/*
 * Loads the list of colour schemes, refuses an empty one, and looks schemes up by colour.
 */
#include "framework/Color/ColorSchema.h"

#include <algorithm>

namespace Velmora {

void ColorSchema::Describe(Engine::Fields<ColorSchema>& fields) {
    fields.Add("normalColorList", &ColorSchema::normalColorList);
}

void ColorSchema::OnLoaded(const Engine::Reader& reader) const {
    // The lookup by number takes a remainder by the list's size, which must not be zero.
    if (normalColorList.empty()) {
        reader.Fail("needs at least one scheme in \"normalColorList\"");
    }
}

const ColorInfo* ColorSchema::GetInfo(ColorType type) const {
    const auto found = std::ranges::find(normalColorList, type, &ColorInfo::MyColorType);
    // Points into the list; of two schemes with one colour, the first wins.
    return found != normalColorList.end() ? &*found : nullptr;
}

} // namespace Velmora
