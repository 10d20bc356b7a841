#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Math.h"
#include "engine/render/text/Font.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

class Typeface;

/// Where something lies in a box that is larger than itself.
enum class Alignment {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

/// The share of the spare room that lies to the left and below: (0, 1) for `UpperLeft`.
constexpr Vec2 PivotOf(Alignment alignment) {
    const int row = static_cast<int>(alignment) / 3;
    const int column = static_cast<int>(alignment) % 3;
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

/// How a text is set. Lengths are in the units of its box.
struct TextStyle {
    Font font;
    float size = 48; ///< The height of an em.
    Alignment alignment = Alignment::MiddleCenter;
    float lineSpacing = 1; ///< Times the font's own.
    bool wraps = true;
    bool shrinks = true; ///< Takes a smaller size when the text would not fit its box.
    bool isRich = false; ///< Tags in angle brackets take no space, and <color=#rrggbb>...</color> colours.

    bool operator==(const TextStyle&) const = default;
};

/// One visible character of a text that has been laid out.
struct PlacedGlyph {
    int textIndex = 0; ///< The first byte of the character in the UTF-8 text.
    int line = 0;
    Vec2 origin{0}; ///< On the baseline.
    Rect cell;      ///< As wide as the character's advance and as high as its line.
    std::optional<Color> color;
    Typeface* face = nullptr; ///< Lives as long as the app.
    unsigned glyph = 0;
};

/// A text broken into lines and placed in a box.
struct TextLayout {
    /// A text that neither wraps nor shrinks needs no room: an empty box is a point to align to.
    static TextLayout Of(std::string_view text, const TextStyle& style, Rect box);

    std::vector<PlacedGlyph> glyphs;
    float fontSize = 0; ///< After shrinking.
    int lineCount = 0;
    Vec2 size{0};
    bool fits = true;
};

} // namespace Engine
