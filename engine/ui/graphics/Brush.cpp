/*
 * Turns textured rectangles in an object's own space into screen triangles. For refuses a
 * transform that cannot be inverted, and the constructor uses the inverse to bring the clip into
 * the object's space. Fill can therefore cut, and work out texture coordinates, before anything is
 * turned or scaled.
 */
#include "engine/ui/graphics/Brush.h"

namespace Engine {

namespace {

bool IsUprightAtCanvasScale(const glm::mat2& linear) {
    constexpr float Tolerance = 1e-3f;
    // Dividing by the canvas scale leaves the identity only for an upright object: at a scale
    // factor of 2, a matrix with 2 and 2 on its diagonal passes, while a turned or mirrored one
    // fails.
    const glm::mat2 error = linear / Canvas::ScaleFactor() - glm::mat2(1);
    return glm::length(error[0]) < Tolerance && glm::length(error[1]) < Tolerance;
}

} // namespace

std::optional<Brush> Brush::For(DrawList& list, const ShownGraphic& shown) {
    const std::optional<FlatTransform> toLocal = shown.toScreen.Inverse();
    return toLocal ? std::optional(Brush(list, shown, *toLocal)) : std::nullopt;
}

Brush::Brush(DrawList& list, const ShownGraphic& shown, const FlatTransform& toLocal)
    : list(&list), toScreen(shown.toScreen), toLocal(toLocal), alpha(shown.effects.alpha),
      isSteady(IsUprightAtCanvasScale(toScreen.linear)) {
    if (shown.effects.clip) {
        clip = shown.effects.clip->Transformed(toLocal);
    }
}

float Brush::PixelsPerUnit() const {
    return isSteady ? Canvas::ScaleFactor()
                    : std::max(glm::length(toScreen.linear[0]), glm::length(toScreen.linear[1]));
}

Vec2 Brush::Snap(Vec2 point) const {
    return isSteady ? toLocal.Apply(glm::round(toScreen.Apply(point))) : point;
}

void Brush::Fill(const Texture* texture, Rect area, Rect uv, Color color, const Polygon* shape) {
    color.a *= alpha;
    if (color.a <= 0 || area.size.x <= 0 || area.size.y <= 0) {
        return;
    }
    Polygon shown = Polygon::Of(area);
    if (shape) {
        shown = shown.CutTo(*shape);
    }
    if (clip) {
        shown = shown.CutTo(*clip);
    }
    const auto vertex = [&](std::size_t corner) {
        const Vec2 point = shown.corners[corner];
        // Texture coordinates follow the point's place in the uncut area, so cutting hides part of
        // the picture instead of squeezing it.
        return DrawList::Vertex{toScreen.Apply(point), uv.min + uv.size * (point - area.min) / area.size, color};
    };
    // A fan from the first corner covers the shape because it is convex; with fewer than three
    // corners nothing is drawn.
    for (std::size_t corner = 2; corner < shown.corners.size(); ++corner) {
        list->AddTriangle(texture, vertex(0), vertex(corner - 1), vertex(corner));
    }
}

} // namespace Engine
