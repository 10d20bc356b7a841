#pragma once

#include "engine/core/math/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Engine {

/// How much of each pixel a glyph covers.
struct GlyphBitmap {
    glm::ivec2 size{0};
    glm::ivec2 bearing{0};              ///< From the glyph's origin to the bottom left pixel.
    std::vector<std::uint8_t> coverage; ///< The top row first.
};

/// One face of a font file. Lengths are ems unless they are called pixels.
class Typeface {
public:
    /// Null when the file holds no scalable face at that index.
    static std::unique_ptr<Typeface> Open(FT_LibraryRec_* library, const std::string& file, int index, bool bold);

    Typeface(FT_FaceRec_* face, bool bold);
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    /// 0 when the face lacks the character.
    unsigned GlyphOf(char32_t character) const;
    float Advance(unsigned glyph) const;
    float Ascent() const;
    float LineHeight() const;

    /// The glyph, grown on all sides by `outlinePixels`.
    GlyphBitmap Rasterize(unsigned glyph, float pixelsPerEm, float outlinePixels);

private:
    FT_FaceRec_* face;
    float thickening; ///< Added to the strokes of a face that has to stand in for a bold one.
};

} // namespace Engine
