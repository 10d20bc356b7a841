/*
 * Cuts an outline with holes into triangles by taking off one corner at a time. The holes are
 * first joined to the outline by slits, which leaves a single loop in which some points occur
 * twice; the tests on corners are written to cope with that. The tests rest on the sign of Side,
 * so the outline must go counter-clockwise and the holes clockwise.
 */
#include "engine/render/shapes/Polygon.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::Shapes {
namespace {

/// Positive when `c` lies to the left of the line from `a` to `b`.
float Side(Vec2 a, Vec2 b, Vec2 c) {
    // This is twice the signed area of the triangle: (0, 0), (2, 0) and (0, 1) give 2.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

std::array<Vec2, 3> CornerAt(const Loop& loop, std::size_t index) {
    // The size is added before 1 is taken away, since the index is unsigned and would wrap below
    // 0.
    return {loop[(index + loop.size() - 1) % loop.size()], loop[index], loop[(index + 1) % loop.size()]};
}

bool Crosses(const Loop& loop, Vec2 from, Vec2 to) {
    for (std::size_t index = 0; index < loop.size(); ++index) {
        const Vec2 a = loop[index];
        const Vec2 b = loop[(index + 1) % loop.size()];
        // Strict comparisons let a line touch the loop at a point without crossing it, which a
        // slit does where it ends.
        if (Side(from, to, a) * Side(from, to, b) < 0 && Side(a, b, from) * Side(a, b, to) < 0) {
            return true;
        }
    }
    return false;
}

// Tells whether a point lies within the angle that the loop's inside fills at this corner. A
// corner that bends inward spans more than half a turn, so being left of either side is enough
// there. Once slits have doubled a point, this picks the occurrence that faces the hole.
bool OpensToward(const std::array<Vec2, 3>& corner, Vec2 point) {
    const auto [a, b, c] = corner;
    const bool isLeftOfFirst = Side(a, b, point) > 0;
    const bool isLeftOfSecond = Side(b, c, point) > 0;
    return Side(a, b, c) > 0 ? isLeftOfFirst && isLeftOfSecond : isLeftOfFirst || isLeftOfSecond;
}

/// Makes the hole, which starts at its rightmost point, a part of the outline by a slit to the right.
void Join(Loop& outline, const Loop& hole) {
    std::size_t nearest = 0;
    float shortest = std::numeric_limits<float>::max();
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const float length = glm::distance(outline[index], hole[0]);
        if (length < shortest && outline[index].x >= hole[0].x && OpensToward(CornerAt(outline, index), hole[0]) &&
            !Crosses(outline, hole[0], outline[index])) {
            shortest = length;
            nearest = index;
        }
    }
    // The loop goes from the outline's point round the hole, back to the hole's start and back to
    // that same point. An outline of 4 and a hole of 4 make 4 + 4 + 2 = 10 points.
    Loop detour = hole;
    detour.insert(detour.end(), {hole[0], outline[nearest]});
    outline.insert(outline.begin() + static_cast<std::ptrdiff_t>(nearest) + 1, detour.begin(), detour.end());
}

bool IsEar(const Loop& loop, std::size_t index) {
    const std::array<Vec2, 3> corner = CornerAt(loop, index);
    // Points equal to a corner are passed over by value, because slits repeat points. Others on
    // the triangle's edge do count as inside.
    const auto isInside = [&corner](Vec2 point) {
        const auto [a, b, c] = corner;
        return point != a && point != b && point != c && Side(a, b, point) >= 0 && Side(b, c, point) >= 0 &&
               Side(c, a, point) >= 0;
    };
    return Side(corner[0], corner[1], corner[2]) > 0 && std::ranges::none_of(loop, isInside);
}

/// The ear with the shortest cut; where a bevel has tangled the loop so that it has none, the flattest corner.
std::size_t NextCut(const Loop& loop) {
    std::size_t best = loop.size();
    std::size_t flattest = 0;
    float shortest = std::numeric_limits<float>::max();
    float smallest = std::numeric_limits<float>::max();
    for (std::size_t index = 0; index < loop.size(); ++index) {
        const auto [a, b, c] = CornerAt(loop, index);
        // The distance is compared first because IsEar walks the whole loop.
        if (glm::distance(a, c) < shortest && IsEar(loop, index)) {
            shortest = glm::distance(a, c);
            best = index;
        }
        if (std::abs(Side(a, b, c)) < smallest) {
            smallest = std::abs(Side(a, b, c));
            flattest = index;
        }
    }
    return best < loop.size() ? best : flattest;
}

} // namespace

// Adds up a fan of triangles from the first point, in which those that turn clockwise count as
// negative. Fewer than three points give 0.
float SignedArea(const Loop& loop) {
    float twice = 0;
    for (std::size_t index = 1; index + 1 < loop.size(); ++index) {
        twice += Side(loop[0], loop[index], loop[index + 1]);
    }
    return twice / 2;
}

std::vector<std::array<Vec2, 3>> Triangulate(Loop outline, std::vector<Loop> holes) {
    for (Loop& hole : holes) {
        // Join expects the rightmost point in front. A hole must have at least one point, since
        // its first is read below.
        std::rotate(hole.begin(), std::ranges::max_element(hole, {}, [](Vec2 point) { return point.x; }), hole.end());
    }
    // Starts with the hole that reaches furthest right. A slit goes to the right, where the holes
    // have been joined already, so Join has only the outline to check for crossings.
    std::ranges::stable_sort(holes, std::greater(), [](const Loop& hole) { return hole[0].x; });
    for (const Loop& hole : holes) {
        Join(outline, hole);
    }

    std::vector<std::array<Vec2, 3>> triangles;
    // Each cut removes one point whether or not a proper ear was found, so the loop ends. A loop
    // of 10 points gives 8 triangles.
    while (outline.size() >= 3) {
        const std::size_t cut = NextCut(outline);
        triangles.push_back(CornerAt(outline, cut));
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(cut));
    }
    return triangles;
}

} // namespace Engine::Shapes
