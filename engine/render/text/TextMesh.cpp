/*
 * Draws a text as textured quads in the plane of its object. Submit lays the text out anew at each
 * call, in font units around the origin, and SubmitGlyphs turns each placed glyph into a quad from
 * the atlas and its corners into world points.
 */
#include "engine/render/text/TextMesh.h"

#include "engine/render/RenderQueue.h"
#include "engine/render/text/GlyphAtlas.h"

namespace Engine {

void TextMesh::Describe(Fields<TextMesh>& fields) {
    fields.Include<Renderer>()
        .Add("text", &TextMesh::text)
        .Add("font", &TextMesh::font)
        .Add("fontSize", &TextMesh::fontSize)
        .Add("pixelsPerUnit", &TextMesh::pixelsPerUnit)
        .Add("color", &TextMesh::color)
        .Add("alignment", &TextMesh::alignment)
        .Add("lineSpacing", &TextMesh::lineSpacing)
        .Add("outlineWidth", &TextMesh::outlineWidth)
        .Add("outlineColor", &TextMesh::outlineColor);
}

void TextMesh::Submit(RenderQueue& queue) {
    const TextStyle style{.font = font ? *font : Font{},
                          .size = static_cast<float>(fontSize),
                          .alignment = alignment,
                          .lineSpacing = lineSpacing,
                          .wraps = false,
                          .shrinks = false};
    const TextLayout layout = TextLayout::Of(text, style, {});
    // The outline is a grown copy of the glyphs, submitted before the text itself. Its alpha is
    // multiplied by that of the text: 0.5 and 0.5 give 0.25.
    if (outlineWidth > 0) {
        SubmitGlyphs(queue, layout, outlineWidth, outlineColor.WithAlpha(outlineColor.a * color.a));
    }
    SubmitGlyphs(queue, layout, 0, color);
}

void TextMesh::SubmitGlyphs(RenderQueue& queue, const TextLayout& layout, float grownBy, Color ink) const {
    // Screen pixels to a font unit: at 50 pixels to a world unit, scale 2 and pixelsPerUnit 100
    // this is 1, so an em of 48 shows 48 pixels high.
    const float shown = queue.PixelsPerUnitAt(Owner().Position()) * std::abs(Owner().WorldScale().y) / pixelsPerUnit;
    // Text less than a pixel high is skipped. The negated test also catches NaN, which would pass
    // a plain less-than.
    if (!(shown * layout.fontSize >= 1)) {
        return;
    }
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const GlyphQuad quad =
            GlyphAtlas::Instance().QuadOf(glyph, layout.fontSize, grownBy, GlyphAtlas::Stepped(shown));
        const auto corner = [&](float right, float up) {
            const Vec2 point = glyph.origin + quad.area.min + quad.area.size * Vec2(right, up);
            return Owner().ToWorldPoint(Vec3(point / pixelsPerUnit, 0));
        };
        queue.AddQuad(quad.texture, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)}, quad.uv, ink);
    }
}

} // namespace Engine
