#pragma once

#include "engine/core/data/Resources.h"
#include "engine/render/text/TextLayout.h"
#include "engine/ui/graphics/Graphic.h"

#include <string>

namespace Engine {

/// A UTF-8 text in an element's rectangle. It shrinks until it fits, and wraps unless told not to.
class Text : public Graphic {
public:
    static void Describe(Fields<Text>& fields);

    const std::string& MyText() const { return text; }
    void SetText(std::string_view value) { text = value; }
    /// Empty for the default font.
    const Asset<Font>& MyFont() const { return font; }
    void SetFont(Asset<Font> value) { font = std::move(value); }
    int FontSize() const { return fontSize; }
    void SetFontSize(int value) { fontSize = value; }
    float LineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float value) { lineSpacing = value; }
    /// Canvas units, at the size asked for.
    float OutlineWidth() const { return outlineWidth; }

    /// Where each character stands, in the object's own space. Valid until the text or its rectangle changes.
    const TextLayout& Layout() const;

    void Paint(Brush& brush) const override;

protected:
    /// The last chance to change how the characters look, before they are drawn.
    virtual void Recolor(std::vector<PlacedGlyph>& /*glyphs*/) const {}

private:
    struct Request {
        std::string text;
        TextStyle style;
        Rect box;

        bool operator==(const Request&) const = default;
    };

    void PaintGlyphs(Brush& brush, const std::vector<PlacedGlyph>& glyphs, Vec2 offset, float grownBy,
                     std::optional<Color> ink) const;

    std::string text;
    Asset<Font> font;
    int fontSize = 48;
    Alignment alignment = Alignment::MiddleCenter;
    float lineSpacing = 1;
    bool wraps = true;
    bool richText = false;
    float outlineWidth = 0; ///< Canvas units.
    Color outlineColor = Color::Black();
    Vec2 shadowOffset{0}; ///< Of a copy of the text and its outline, drawn beneath.
    Color shadowColor = Color::Clear();

    mutable std::optional<Request> laidOut;
    mutable TextLayout layout;
};

} // namespace Engine
