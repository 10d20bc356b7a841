#pragma once

#include "engine/core/data/Fields.h"

#include <string>
#include <vector>

namespace Engine {

/// Which of the system's typefaces a text is set in. Where no font is given, these defaults are used.
struct Font {
    static void Describe(Fields<Font>& fields) { fields.Add("families", &Font::families).Add("bold", &Font::bold); }

    /// Each character comes from the first family that has it.
    std::vector<std::string> families{"Quicksand", "WenQuanYi Micro Hei"};
    /// A family that has no bold face is thickened.
    bool bold = true;

    auto operator<=>(const Font&) const = default;
};

} // namespace Engine
