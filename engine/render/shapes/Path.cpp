#include "engine/render/shapes/Path.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace Engine::Shapes {
namespace {

constexpr float SamePoint = 1e-5f;
constexpr float FullTurn = 360;
/// A slighter bend is part of a curve and needs no rounding.
constexpr float SlightestCorner = glm::radians(20.f);
constexpr float LongestStep = glm::radians(45.5f);
constexpr float SharpestCorner = glm::radians(178.f);

Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    const Vec3 square = 2.f * before - 5.f * from + 4.f * to - after;
    const Vec3 cube = 3.f * (from - to) + after - before;
    return from + (to - before + (square + cube * t) * t) * t / 2.f;
}

} // namespace

int CircleSteps(float radius, float detail) {
    // The gap between a circle and its polygon grows with the radius and falls with the square of the steps. This
    // keeps it within two thirds of a pixel on a screen 1080 pixels wide, where finer cuts only cost time: a software
    // renderer pays by the triangle. A circle a pixel or two across, such as a chain link's wire, is cut into four.
    constexpr float QuarterStepsAtRadiusOne = 8;
    const float quarter = std::ceil(QuarterStepsAtRadiusOne * std::sqrt(radius * detail));
    return 4 * static_cast<int>(std::clamp(quarter, 1.f, 24.f));
}

Path Path::Arc(float radius, float fromDegrees, float toDegrees, float detail) {
    const float sweep = std::clamp(toDegrees - fromDegrees, -FullTurn, FullTurn);
    const float share = std::abs(sweep) / FullTurn;
    const int steps = std::max(4, static_cast<int>(std::ceil(CircleSteps(radius, detail) * share)));
    Path arc{.points = {}, .isClosed = share == 1};
    for (int step = 0; step < steps + (arc.isClosed ? 0 : 1); ++step) {
        const float angle = glm::radians(fromDegrees + sweep * step / steps);
        arc.points.emplace_back(radius * std::cos(angle), 0, radius * std::sin(angle));
    }
    return arc;
}

Vec3 Path::At(int index) const {
    return points[isClosed ? (index + Count()) % Count() : std::clamp(index, 0, Count() - 1)];
}

Vec3 Path::Arriving(int index) const {
    const int end = isClosed ? index : std::max(index, 1);
    return glm::normalize(At(end) - At(end - 1));
}

Vec3 Path::Leaving(int index) const {
    return Arriving(isClosed ? index + 1 : std::min(index + 1, Count() - 1));
}

Path Path::Tidied() const {
    const auto isSame = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < SamePoint; };
    Path tidy = *this;
    tidy.points.erase(std::unique(tidy.points.begin(), tidy.points.end(), isSame), tidy.points.end());
    if (isClosed && tidy.Count() > 1 && isSame(tidy.points.front(), tidy.points.back())) {
        tidy.points.pop_back();
    }
    return tidy;
}

Path Path::Rounded(float radius, float detail) const {
    Path rounded{.points = {}, .isClosed = isClosed};
    // A side is shared between the corners at its two ends; the end of an open path needs none of it.
    const auto room = [this](int corner, int neighbour) {
        const bool isEnd = !isClosed && (neighbour == 0 || neighbour == Count() - 1);
        return glm::distance(At(corner), At(neighbour)) * (isEnd ? 1.f : 0.5f);
    };
    for (int index = 0; index < Count(); ++index) {
        const Vec3 in = Arriving(index);
        const Vec3 out = Leaving(index);
        const float bend = std::acos(std::clamp(glm::dot(in, out), -1.f, 1.f));
        if (radius <= 0 || bend < SlightestCorner || bend > SharpestCorner) {
            rounded.points.push_back(points[index]);
            continue;
        }
        const float cut = std::min({radius * std::tan(bend / 2), room(index, index - 1), room(index, index + 1)});
        const float fitted = cut / std::tan(bend / 2);
        const Vec3 inward = glm::normalize(out - in * glm::dot(in, out));
        const Vec3 center = points[index] - in * cut + inward * fitted;
        const int leastSteps = static_cast<int>(std::ceil(bend / LongestStep));
        const int steps =
            std::max(leastSteps, static_cast<int>(CircleSteps(fitted, detail) * bend / glm::two_pi<float>()));
        for (int step = 0; step <= steps; ++step) {
            const float angle = bend * step / steps;
            rounded.points.push_back(center + (in * std::sin(angle) - inward * std::cos(angle)) * fitted);
        }
    }
    return rounded.Tidied();
}

Path Path::Smoothed(float detail) const {
    Path curve{.points = {}, .isClosed = isClosed};
    for (int index = 0; index < Count() - (isClosed ? 0 : 1); ++index) {
        const int steps = CircleSteps(glm::distance(At(index), At(index + 1)), detail) / 4 + 1;
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            curve.points.push_back(CatmullRom(At(index - 1), At(index), At(index + 1), At(index + 2), t));
        }
    }
    if (!isClosed) {
        curve.points.push_back(points.back());
    }
    return curve.Tidied();
}

} // namespace Engine::Shapes
