/*
 * Lays out a styled text in a box. The text is shaped once, in ems, and Set then breaks it into
 * lines for a given font size, so a trial at a smaller size costs a new line break but no new
 * shaping. Once a size is settled, the lines are placed from the top down, with y pointing up, and
 * the characters that have a face become glyphs.
 */
#include "engine/render/text/TextLayout.h"

#include "engine/render/text/FontLibrary.h"
#include "engine/render/text/ShapedText.h"

#include <limits>

namespace Engine {

namespace {

constexpr float ShrinkStep = 0.96f;
constexpr float SmallestShare = 0.3f; ///< Of the size asked for.
constexpr float Slack = 0.01f;        ///< Lets a text fit a box that was sized to it.

/// The lines of a text at one size.
struct Setting {
    std::vector<ShapedText::Line> lines;
    Vec2 size{0};
    bool fits = true;
    bool splitsWord = false;
};

Setting Set(const ShapedText& text, const TextStyle& style, float fontSize, float lineHeight, Vec2 room) {
    Setting setting;
    // Lines are measured in ems, so the room is divided by the font size: 480 units at size 48 are
    // 10 ems.
    const float width = style.wraps ? (room.x + Slack) / fontSize : std::numeric_limits<float>::max();
    const bool isCentered = PivotOf(style.alignment).x == 0.5f;
    setting.lines = text.BreakLines(width, /*balances=*/isCentered);
    for (const ShapedText::Line& line : setting.lines) {
        setting.size.x = std::max(setting.size.x, line.width * fontSize);
        setting.splitsWord = setting.splitsWord || line.splitsWord;
    }
    // The first line takes one line height and each further one takes lineSpacing of them: 3 lines
    // at 1.5 are 4 line heights. There must be a line, as the unsigned size() - 1 would wrap round
    // at zero.
    setting.size.y = (static_cast<float>(setting.lines.size() - 1) * style.lineSpacing + 1) * lineHeight * fontSize;
    setting.fits = setting.size.x <= room.x + Slack && setting.size.y <= room.y + Slack;
    return setting;
}

/// The face whose measures the lines take.
const Typeface* LeadingFace(const Font& font) {
    return font.families.empty() ? nullptr : FontLibrary::Instance().Find(font.families.front(), font.bold);
}

} // namespace

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style, Rect box) {
    TextLayout layout;
    layout.fontSize = style.size;
    // Set divides by the font size, so a size of zero or less has to stop here.
    const Typeface* leading = text.empty() || style.size <= 0 ? nullptr : LeadingFace(style.font);
    if (!leading) {
        return layout;
    }
    const ShapedText shaped(text, style.font, style.isRich);
    if (shaped.IsEmpty()) {
        return layout;
    }

    Setting setting = Set(shaped, style, layout.fontSize, leading->LineHeight(), box.size);
    // A split word calls for a smaller size even when the box is large enough. The limit is tested
    // before the step, so the last size can lie just below it: 100 goes down to about 29.4, not
    // 30.
    while (style.shrinks && (!setting.fits || setting.splitsWord) && layout.fontSize > style.size * SmallestShare) {
        layout.fontSize *= ShrinkStep;
        setting = Set(shaped, style, layout.fontSize, leading->LineHeight(), box.size);
    }
    layout.size = setting.size;
    layout.fits = setting.fits;

    const Vec2 pivot = PivotOf(style.alignment);
    const float lineHeight = leading->LineHeight() * layout.fontSize;
    // The spare height below the text is its share by pivot.y. In a box from 0 to 100, a text 40
    // high has its top at 100 for pivot 1 and at 70 for pivot 0.5.
    float top = box.min.y + (box.size.y - layout.size.y) * pivot.y + layout.size.y;
    for (const ShapedText::Line& line : setting.lines) {
        Vec2 pen(box.min.x + (box.size.x - line.width * layout.fontSize) * pivot.x,
                 top - leading->Ascent() * layout.fontSize);
        for (const ShapedText::Character& character : line.characters) {
            const float advance = character.advance * layout.fontSize;
            if (character.face) {
                const Rect cell{{pen.x, top - lineHeight}, {advance, lineHeight}};
                layout.glyphs.push_back({character.textIndex, layout.lineCount, pen, cell, character.color,
                                         character.face, character.glyph});
            }
            // What leaves no ink still moves the pen, which keeps the gap of a space.
            pen.x += advance;
        }
        top -= lineHeight * style.lineSpacing;
        ++layout.lineCount;
    }
    return layout;
}

} // namespace Engine
