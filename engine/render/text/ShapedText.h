#pragma once

#include "engine/render/text/TextLayout.h"

#include <span>

namespace Engine {

/// A text turned into glyphs, ready to be broken into lines of any width. Lengths are ems.
class ShapedText {
public:
    struct Character {
        char32_t code = 0;
        int textIndex = 0;
        std::optional<Color> color;
        Typeface* face = nullptr; ///< Null for what leaves no ink.
        unsigned glyph = 0;
        float advance = 0;
    };

    struct Line {
        std::span<const Character> characters; ///< Without the spaces at its end.
        float width = 0;
        bool splitsWord = false; ///< It ends inside a word, for want of any better place.
    };

    ShapedText(std::string_view text, const Font& font, bool isRich);

    bool IsEmpty() const { return characters.empty(); }
    /// With `balances`, the lines of a paragraph are about equally long, instead of all but the last being full.
    std::vector<Line> BreakLines(float width, bool balances) const;

private:
    void Append(char32_t code, int textIndex, std::optional<Color> color, const Font& font);
    bool MayBreakBefore(std::size_t index) const;
    /// Returns the line that starts at `start`, and moves `start` to the next.
    Line TakeLine(std::size_t& start, float width) const;
    /// The same for all lines up to a line feed.
    std::vector<Line> TakeParagraph(std::size_t& start, float width) const;

    std::vector<Character> characters;
};

} // namespace Engine
