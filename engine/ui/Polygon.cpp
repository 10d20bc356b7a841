/*
 * Clips and tests convex shapes by asking on which side of each edge a point lies. Winding gives
 * the direction of the corners and Depth multiplies by it, so that inside counts as positive
 * whichever way they run. CutTo and Contains both rest on that pair, and both need a convex
 * outline to cut or test against.
 */
#include "engine/ui/Polygon.h"

#include <cmath>

namespace Engine {

namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// 1 when the corners run anticlockwise, -1 when clockwise, 0 when they enclose nothing.
float Winding(const std::vector<Vec2>& corners) {
    // Sums a fan of triangles from the first corner, which gives twice the signed area; fewer than
    // three corners leave it at 0.
    float area = 0;
    for (std::size_t i = 2; i < corners.size(); ++i) {
        area += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    return glm::sign(area);
}

/// Not negative on the inner side of the edge that starts at corner `edge`.
float Depth(const std::vector<Vec2>& corners, float winding, std::size_t edge, Vec2 point) {
    return winding * Cross(corners[(edge + 1) % corners.size()] - corners[edge], point - corners[edge]);
}

} // namespace

std::optional<FlatTransform> FlatTransform::Inverse() const {
    // Besides zero, this turns away determinants that are subnormal, infinite or not a number,
    // whose inverse would be useless.
    if (!std::isnormal(glm::determinant(linear))) {
        return std::nullopt;
    }
    const glm::mat2 inverse = glm::inverse(linear);
    return FlatTransform{inverse, -(inverse * offset)};
}

Polygon Polygon::Of(Rect rect) {
    return {{rect.min, {rect.Max().x, rect.min.y}, rect.Max(), {rect.min.x, rect.Max().y}}};
}

Polygon Polygon::Transformed(const FlatTransform& transform) const {
    Polygon moved = *this;
    for (Vec2& corner : moved.corners) {
        corner = transform.Apply(corner);
    }
    return moved;
}

Polygon Polygon::CutTo(const Polygon& other) const {
    const float winding = Winding(other.corners);
    if (winding == 0) {
        return {};
    }
    std::vector<Vec2> kept = corners;
    std::vector<Vec2> uncut;
    // Each edge of the other shape trims what the edges before it left, so the result shrinks step
    // by step and may end up empty.
    for (std::size_t edge = 0; edge < other.corners.size(); ++edge) {
        uncut.swap(kept);
        kept.clear();
        for (std::size_t i = 0; i < uncut.size(); ++i) {
            const Vec2 from = uncut[i];
            const Vec2 to = uncut[(i + 1) % uncut.size()];
            const float fromDepth = Depth(other.corners, winding, edge, from);
            const float toDepth = Depth(other.corners, winding, edge, to);
            if (fromDepth >= 0) {
                kept.push_back(from);
            }
            // Strictly negative, so a corner lying on the edge is kept once by the test above and
            // not added again as a crossing. Depths of 3 and -1 put the crossing at 3/4 of the
            // way.
            if (fromDepth * toDepth < 0) {
                kept.push_back(Lerp(from, to, fromDepth / (fromDepth - toDepth)));
            }
        }
    }
    return {kept};
}

bool Polygon::Contains(Vec2 point) const {
    const float winding = Winding(corners);
    for (std::size_t edge = 0; edge < corners.size(); ++edge) {
        if (Depth(corners, winding, edge, point) < 0) {
            return false;
        }
    }
    // Without an area each depth is 0 and the loop rejects nothing, so this check is what makes an
    // empty shape contain no point.
    return winding != 0;
}

Rect Polygon::Bounds() const {
    if (corners.empty()) {
        return {};
    }
    Vec2 min = corners.front();
    Vec2 max = min;
    for (const Vec2 corner : corners) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    return {min, max - min};
}

} // namespace Engine
