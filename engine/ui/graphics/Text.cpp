/*
 * Lays a text out in its rectangle and paints it glyph by glyph. Layout keeps its last result
 * together with the request that led to it, and Paint works on a copy of those glyphs, which a
 * subclass may recolor. PaintGlyphs then runs up to three times from back to front: shadow,
 * outline and the text itself.
 */
#include "engine/ui/graphics/Text.h"

#include "engine/render/text/GlyphAtlas.h"
#include "engine/ui/graphics/Brush.h"

namespace Engine {

void Text::Describe(Fields<Text>& fields) {
    fields.Include<Graphic>()
        .Add("text", &Text::text)
        .Add("font", &Text::font)
        .Add("fontSize", &Text::fontSize)
        .Add("alignment", &Text::alignment)
        .Add("lineSpacing", &Text::lineSpacing)
        .Add("wraps", &Text::wraps)
        .Add("richText", &Text::richText)
        .Add("outlineWidth", &Text::outlineWidth)
        .Add("outlineColor", &Text::outlineColor)
        .Add("shadowOffset", &Text::shadowOffset)
        .Add("shadowColor", &Text::shadowColor);
}

const TextLayout& Text::Layout() const {
    const TextStyle style{.font = font ? *font : Font{},
                          .size = static_cast<float>(fontSize),
                          .alignment = alignment,
                          .lineSpacing = lineSpacing,
                          .wraps = wraps,
                          .isRich = richText};
    // The request holds all that the layout is made from, so comparing it is enough to notice a
    // change, and setters need not clear anything.
    if (Request request{text, style, MyRect().LocalRect()}; request != laidOut) {
        layout = TextLayout::Of(request.text, request.style, request.box);
        laidOut = std::move(request);
    }
    return layout;
}

void Text::Paint(Brush& brush) const {
    // Layout has to run before the lines below read the layout field, as it is what brings that
    // field up to date.
    std::vector<PlacedGlyph> glyphs = Layout().glyphs;
    if (layout.fontSize * brush.PixelsPerUnit() < 1) {
        return;
    }
    Recolor(glyphs);
    // The outline is as much thinner as the text has shrunk.
    const float grownBy = outlineWidth * layout.fontSize / static_cast<float>(fontSize);
    // The shadow is grown by the outline's width too, so that it matches the outlined text.
    if (shadowColor.a > 0) {
        PaintGlyphs(brush, glyphs, shadowOffset, grownBy, shadowColor);
    }
    if (grownBy > 0) {
        PaintGlyphs(brush, glyphs, Vec2(0), grownBy, outlineColor);
    }
    // Without an ink, each glyph keeps its own color or falls back to that of the graphic.
    PaintGlyphs(brush, glyphs, Vec2(0), 0, std::nullopt);
}

void Text::PaintGlyphs(Brush& brush, const std::vector<PlacedGlyph>& glyphs, Vec2 offset, float grownBy,
                       std::optional<Color> ink) const {
    const float pixelsPerUnit = brush.IsSteady() ? brush.PixelsPerUnit() : GlyphAtlas::Stepped(brush.PixelsPerUnit());
    // Glyphs are snapped relative to one point, so that a text that slides keeps its spacing.
    const Vec2 slide = brush.Snap(offset);
    for (const PlacedGlyph& glyph : glyphs) {
        const GlyphQuad quad = GlyphAtlas::Instance().QuadOf(glyph, layout.fontSize, grownBy, pixelsPerUnit);
        // The fallback is made opaque because the next line applies the graphic's alpha; otherwise
        // 0.5 would count twice and give 0.25.
        Color color = ink.value_or(glyph.color.value_or(MyColor().WithAlpha(1)));
        color.a *= MyColor().a;
        brush.Fill(quad.texture, {brush.Snap(glyph.origin + slide) + quad.area.min, quad.area.size}, quad.uv, color);
    }
}

} // namespace Engine
