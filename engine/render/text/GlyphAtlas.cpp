/*
 * Draws each glyph once per pixel size and packs it into shared pages. QuadOf looks in the map,
 * and on a miss has the glyph rasterized and placed by Add, which gets its spot from Reserve. The
 * map's quads point into the pages, so both are cleared together.
 */
#include "engine/render/text/GlyphAtlas.h"

#include "engine/core/App.h"
#include "engine/core/Time.h"

#include <cmath>

namespace Engine {

namespace {

constexpr int PageSize = 512;
constexpr std::size_t MostPages = 12;
constexpr int Margin = 1;            ///< Clear pixels around each glyph, for its edges to blend into.
constexpr float LargestPixels = 256; ///< Of an em and its outline; what is shown larger is magnified.
constexpr float StepsPerDoubling = 3;

} // namespace

GlyphAtlas& GlyphAtlas::Instance() {
    return AppLocal<GlyphAtlas>();
}

float GlyphAtlas::Stepped(float pixelsPerUnit) {
    // Rounds the logarithm up to a third: anything above 4 and up to 5.04 becomes 5.04.
    return std::exp2(std::ceil(std::log2(pixelsPerUnit) * StepsPerDoubling) / StepsPerDoubling);
}

GlyphQuad GlyphAtlas::QuadOf(const PlacedGlyph& glyph, float fontSize, float outlineWidth, float pixelsPerUnit) {
    ForgetIfCrowded();
    // A font size of 40 with an outline of 4 is held to 256 / 48, about 5.3 pixels per unit.
    const float scale = std::clamp(pixelsPerUnit, 0.f, LargestPixels / (fontSize + 2 * outlineWidth));
    const Key key{glyph.face, glyph.glyph, fontSize * scale, outlineWidth * scale};
    auto found = quads.find(key);
    if (found == quads.end()) {
        found = quads.emplace(key, Add(glyph.face->Rasterize(key.glyph, key.pixelsPerEm, key.outlinePixels))).first;
    }
    GlyphQuad quad = found->second;
    quad.area = {quad.area.min / scale, quad.area.size / scale};
    return quad;
}

/// Only at the first use in a frame, when no draw list points at the pages.
void GlyphAtlas::ForgetIfCrowded() {
    // The exchange marks this frame as seen, so later calls in it fail the test. Reserve resets
    // the cursor once it finds no pages.
    if (std::exchange(lastUsedFrame, Time::FrameCount()) != Time::FrameCount() && pages.size() > MostPages) {
        quads.clear();
        pages.clear();
    }
}

GlyphQuad GlyphAtlas::Add(const GlyphBitmap& bitmap) {
    const glm::ivec2 size = glm::min(bitmap.size + 2 * Margin, PageSize);
    // Reserve may start a new page, so it has to run before `pages.back()` is read.
    const glm::ivec2 corner = Reserve(size);
    Picture& picture = pages.back().Edit();
    for (int row = 0; row < size.y - 2 * Margin; ++row) {
        for (int column = 0; column < size.x - 2 * Margin; ++column) {
            picture.At(corner.x + Margin + column, corner.y + Margin + row).a =
                bitmap.coverage[row * bitmap.size.x + column];
        }
    }
    // Rows count from the top but texture coordinates from the bottom: a glyph 20 high in the top
    // row starts at 492.
    const Vec2 bottomLeft(corner.x, PageSize - corner.y - size.y);
    return {&pages.back(),
            {bottomLeft / Vec2(PageSize), Vec2(size) / Vec2(PageSize)},
            {Vec2(bitmap.bearing - Margin), Vec2(size)}};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
    // At x = 500 on a shelf 30 high, a glyph 20 wide does not fit and goes to (0, 30).
    if (cursor.x + size.x > PageSize) {
        cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    }
    if (pages.empty() || cursor.y + size.y > PageSize) {
        pages.emplace_back(PageSize, PageSize, Color::White().WithAlpha(0));
        cursor = {0, 0};
        shelfHeight = 0;
    }
    shelfHeight = std::max(shelfHeight, size.y);
    return std::exchange(cursor, {cursor.x + size.x, cursor.y});
}

} // namespace Engine
