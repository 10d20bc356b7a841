#pragma once

#include "engine/render/Texture.h"
#include "engine/render/text/TextLayout.h"
#include "engine/render/text/Typeface.h"

#include <cstdint>
#include <deque>
#include <map>

namespace Engine {

/// The picture of one glyph.
struct GlyphQuad {
    const Texture* texture = nullptr; ///< Lives until the frame is drawn.
    Rect uv;
    Rect area; ///< From the glyph's origin, in the units of the text's box.
};

/// Keeps the pictures of glyphs, at the sizes shown, on a few shared textures.
class GlyphAtlas {
public:
    static GlyphAtlas& Instance();

    /// Rounds up to one of a few values, so that a text whose scale keeps changing reuses its pictures.
    static float Stepped(float pixelsPerUnit);

    /// The glyph grown by `outlineWidth`, with `pixelsPerUnit` pixels to a unit of the text's box.
    GlyphQuad QuadOf(const PlacedGlyph& glyph, float fontSize, float outlineWidth, float pixelsPerUnit);

private:
    struct Key {
        const Typeface* face;
        unsigned glyph;
        float pixelsPerEm;
        float outlinePixels;

        // The comparison written for it holds a literal 0, which clang-tidy takes for a pointer.
        auto operator<=>(const Key&) const = default; // NOLINT(modernize-use-nullptr)
    };

    void ForgetIfCrowded();
    GlyphQuad Add(const GlyphBitmap& bitmap);
    glm::ivec2 Reserve(glm::ivec2 size);

    std::map<Key, GlyphQuad> quads; ///< With their areas in pixels.
    std::deque<Texture> pages;
    // Glyphs fill the last page in shelves, from its top left.
    glm::ivec2 cursor{0};
    int shelfHeight = 0;
    std::int64_t lastUsedFrame = 0;
};

} // namespace Engine
