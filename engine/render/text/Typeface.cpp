/*
 * Wraps a FreeType face: it finds glyphs, measures them in ems and renders them to coverage
 * bitmaps. The measures come from unscaled font units, so they hold whatever size Rasterize last
 * set on the face. A face that stands in for a bold one is thickened in both its advances and its
 * outlines, which have to agree.
 */
#include "engine/render/text/Typeface.h"

#include <ft2build.h>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <cmath>

namespace Engine {

namespace {

constexpr float BoldThickening = 0.03f;

/// FreeType measures in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

// Replaces the glyph with its outer border, which lies the given distance outside the old outline.
// If no stroker can be made, the glyph stays as it was.
void Grow(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(glyph->library, &stroker) == 0) {
        FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/0, /*destroy=*/1);
        FT_Stroker_Done(stroker);
    }
}

GlyphBitmap CopyOf(const FT_BitmapGlyphRec& source) {
    GlyphBitmap copy;
    copy.size = {source.bitmap.width, source.bitmap.rows};
    // FreeType gives the top row's height above the baseline, so the rows are taken off: top 10
    // with 12 rows gives -2, below the baseline.
    copy.bearing = {source.left, source.top - copy.size.y};
    for (int row = 0; row < copy.size.y; ++row) {
        // A row in the source can be longer than its pixels, so steps go by pitch while only the
        // width is copied.
        const std::uint8_t* start = source.bitmap.buffer + static_cast<std::ptrdiff_t>(row) * source.bitmap.pitch;
        copy.coverage.insert(copy.coverage.end(), start, start + copy.size.x);
    }
    return copy;
}

} // namespace

std::unique_ptr<Typeface> Typeface::Open(FT_Library library, const std::string& file, int index, bool bold) {
    FT_Face opened = nullptr;
    if (FT_New_Face(library, file.c_str(), index, &opened) != 0) {
        return nullptr;
    }
    // The object owns the face from here on, so a face that turns out not to be scalable is closed
    // with it.
    auto typeface = std::make_unique<Typeface>(opened, bold);
    return FT_IS_SCALABLE(opened) ? std::move(typeface) : nullptr;
}

Typeface::Typeface(FT_Face face, bool bold)
    : face(face), thickening(bold && (face->style_flags & FT_STYLE_FLAG_BOLD) == 0 ? BoldThickening : 0) {}

Typeface::~Typeface() {
    FT_Done_Face(face);
}

unsigned Typeface::GlyphOf(char32_t character) const {
    return FT_Get_Char_Index(face, character);
}

float Typeface::Advance(unsigned glyph) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance);
    // With 1000 units to the em, an advance of 500 is 0.5, or 0.53 when thickened.
    return static_cast<float>(advance) / face->units_per_EM + thickening;
}

float Typeface::Ascent() const {
    return static_cast<float>(face->ascender) / face->units_per_EM;
}

float Typeface::LineHeight() const {
    // The descender is negative below the baseline, so subtracting it adds: 800 and -200 make 1000
    // units.
    return static_cast<float>(face->ascender - face->descender) / face->units_per_EM;
}

GlyphBitmap Typeface::Rasterize(unsigned glyph, float pixelsPerEm, float outlinePixels) {
    // With a resolution of 0 FreeType assumes 72 dpi, where a point is a pixel.
    if (FT_Set_Char_Size(face, 0, ToFixed(pixelsPerEm), 0, 0) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) {
        return {};
    }
    FT_Outline_Embolden(&face->glyph->outline, ToFixed(thickening * pixelsPerEm));

    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(face->glyph, &shape) != 0) {
        return {};
    }
    if (outlinePixels > 0) {
        Grow(shape, outlinePixels);
    }
    const bool isDrawn = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1) == 0;
    // Taken over only after the conversion, which on success frees the old glyph and puts the
    // bitmap in its place. On failure the old glyph is still there and is freed here.
    const std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)> owner(shape, &FT_Done_Glyph);
    return isDrawn ? CopyOf(*reinterpret_cast<FT_BitmapGlyph>(shape)) : GlyphBitmap{};
}

} // namespace Engine
