/*
 * Paints a sprite whole, partly filled or sliced by its border. Paint settles the area and, for a
 * partial fill, asks FilledShapes for the convex pieces that may show. PaintShape then lays the
 * full picture over the area once for each piece and leaves the cutting to the brush, so the
 * picture stays put while the fill amount changes.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/ui/graphics/Brush.h"

#include <array>

namespace Engine {

namespace {

/// The lines that cut one axis of an image into three.
using Cuts = std::array<float, 4>;

Cuts CutsOf(float start, float length, float firstMargin, float lastMargin) {
    return {start, start + firstMargin, start + length - lastMargin, start + length};
}

Rect SliceOf(const Cuts& across, const Cuts& up, int column, int row) {
    return {{across[column], up[row]}, {across[column + 1] - across[column], up[row + 1] - up[row]}};
}

/// Anticlockwise from the right.
float DegreesOf(FillOrigin origin) {
    // Indexed by the values of FillOrigin, so the order has to follow that enum: left, right,
    // bottom, top.
    constexpr std::array<float, 4> Degrees{180, 0, 270, 90};
    return Degrees.at(static_cast<std::size_t>(origin));
}

/// A sector around the centre of the area, as triangles that reach beyond its edge.
std::vector<Polygon> Sector(Rect area, float startDegrees, float sweepDegrees) {
    constexpr int Pieces = 4;
    const auto rim = [&](int piece) {
        const float angle = glm::radians(startDegrees + sweepDegrees * static_cast<float>(piece) / Pieces);
        // Angles are stretched with the area, so 45 degrees points at its corner even when it is
        // not square. At twice the size, the straight edge of a 90 degree piece still passes
        // outside the corners.
        return area.Center() + 2.f * area.size * Vec2(std::cos(angle), std::sin(angle));
    };
    std::vector<Polygon> triangles;
    triangles.reserve(Pieces);
    // A sector of more than 180 degrees is not convex, which the clipping requires, so it is
    // handed out as triangles.
    for (int piece = 0; piece < Pieces; ++piece) {
        triangles.push_back({{area.Center(), rim(piece), rim(piece + 1)}});
    }
    return triangles;
}

} // namespace

void Image::Describe(Fields<Image>& fields) {
    fields.Include<Graphic>()
        .Add("sprite", &Image::sprite)
        .Add("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier)
        .Add("preserveAspect", &Image::preserveAspect)
        .Add("fillMethod", &Image::fillMethod)
        .Add("fillOrigin", &Image::fillOrigin)
        .Add("fillAmount", &Image::fillAmount);
}

void Image::SetFill(FillMethod method, FillOrigin origin) {
    fillMethod = method;
    fillOrigin = origin;
}

void Image::Paint(Brush& brush) const {
    const Rect area = PaintedArea();
    if (area.size.x <= 0 || area.size.y <= 0) {
        return;
    }
    if (fillMethod == FillMethod::None || fillAmount >= 1) {
        PaintShape(brush, area, nullptr);
    } else if (fillAmount > 0) {
        for (const Polygon& shape : FilledShapes(area)) {
            PaintShape(brush, area, &shape);
        }
    }
}

Rect Image::PaintedArea() const {
    const Rect area = MyRect().LocalRect();
    if (!preserveAspect || !sprite) {
        return area;
    }
    const Vec2 ratio = area.size / sprite->Size();
    // The smaller ratio fits both axes: a 100 by 50 sprite in a 200 by 200 area has ratios 2 and 4
    // and becomes 200 by 100, centred.
    const Vec2 size = sprite->Size() * std::min(ratio.x, ratio.y);
    return {area.Center() - size / 2.f, size};
}

std::vector<Polygon> Image::FilledShapes(Rect area) const {
    if (fillMethod == FillMethod::Radial360) {
        // The negative sweep makes it clockwise: a quarter from the top runs from 90 to 0 degrees,
        // the upper right.
        return Sector(area, DegreesOf(fillOrigin), -360.f * fillAmount);
    }
    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    // A fill from the far end moves its start by the share that is hidden. At 0.25 from the right
    // of a width of 200, the start moves by 150 and a width of 50 remains.
    if (fillOrigin == FillOrigin::Right || fillOrigin == FillOrigin::Top) {
        area.min[axis] += area.size[axis] * (1 - fillAmount);
    }
    area.size[axis] *= fillAmount;
    return {Polygon::Of(area)};
}

void Image::PaintShape(Brush& brush, Rect area, const Polygon* shape) const {
    if (!sprite) {
        brush.Fill(nullptr, area, WholeTexture, MyColor(), shape);
        return;
    }
    const SpriteBorder border = sprite->Border();
    if (border == SpriteBorder{}) {
        const Vec2 stretch = area.size / sprite->Size();
        // The texture is asked for by the screen pixels that one unit of the sprite covers, taken
        // on the more stretched axis.
        const Texture& texture = sprite->TextureAt(brush.PixelsPerUnit() * std::max(stretch.x, stretch.y));
        brush.Fill(&texture, area, WholeTexture, MyColor(), shape);
        return;
    }

    // The corners shrink, keeping their shape, in a rectangle that is too small for them.
    const Vec2 room = area.size / Vec2(border.left + border.right, border.bottom + border.top);
    // Borders of 20 and 20 in a width of 30 limit the scale to 0.75. An axis without borders
    // divides by zero, which gives infinity and so sets no limit.
    const float scale = std::min({1 / pixelsPerUnitMultiplier, room.x, room.y});
    const Texture& texture = sprite->TextureAt(brush.PixelsPerUnit() * scale);
    const Cuts x = CutsOf(area.min.x, area.size.x, border.left * scale, border.right * scale);
    const Cuts y = CutsOf(area.min.y, area.size.y, border.bottom * scale, border.top * scale);
    // These margins leave out the scale, as they are shares of the sprite itself; only the cuts on
    // the canvas move when the corners shrink.
    const Cuts u = CutsOf(0, 1, border.left / sprite->Size().x, border.right / sprite->Size().x);
    const Cuts v = CutsOf(0, 1, border.bottom / sprite->Size().y, border.top / sprite->Size().y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Slices without width or height, as where a border is zero, are dropped by Fill.
            brush.Fill(&texture, SliceOf(x, y, column, row), SliceOf(u, v, column, row), MyColor(), shape);
        }
    }
}

} // namespace Engine
