/*
 * Builds a mask's outline as one convex polygon, either the plain rectangle or one with six points
 * along the arc of each corner.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

Polygon Mask::Outline() const {
    constexpr int StepsPerCorner = 6;
    const Rect area = RectTransform::Of(Owner()).LocalRect();
    // No radius exceeds half of the shorter side: a 100 by 40 rectangle with a cornerRadius of 30
    // gets 20.
    const float radius = std::min({cornerRadius, area.size.x / 2, area.size.y / 2});
    if (radius <= 0) {
        return Polygon::Of(area);
    }
    Polygon outline;
    float startDegrees = 180;
    for (const Vec2 center : Polygon::Of({area.min + radius, area.size - 2 * radius}).corners) {
        for (int step = 0; step < StepsPerCorner; ++step) {
            // Half steps keep the arcs of a fully rounded side from sharing a point.
            const float angle = glm::radians(startDegrees + 90 * (static_cast<float>(step) + 0.5f) / StepsPerCorner);
            outline.corners.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
        }
        startDegrees += 90;
    }
    return outline;
}

} // namespace Engine
