/*
 * Free functions for headings, digits, curves, throws and segment tests, plus two queries to the
 * physics and UI systems. They keep no state between calls. Angles are degrees at the interface
 * and become radians just for the trigonometric calls.
 */
#include "framework/Common/VelmoraMath.h"

#include "engine/physics/Physics.h"
#include "engine/ui/input/EventSystem.h"

#include <cmath>

namespace Velmora::VelmoraMath {

namespace {

using Engine::Vec2;
using Engine::Vec3;

constexpr float DegreesPerRadian = 57.29578f;
constexpr float RadiansPerDegree = 0.017453292f;

// The z part of the 3D cross product: 0 when the vectors are parallel, and its sign tells to which
// side of `a` the vector `b` points.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

template <class Point>
Point Bezier(std::vector<Point> points, float rate) {
    // De Casteljau's scheme: each pass blends neighbours and drops the last point. At rate 0.5 the
    // values 0, 10, 20 become 5, 15 and then 10. The list is overwritten, which is why it is taken
    // by value.
    for (; points.size() > 1; points.pop_back()) {
        for (std::size_t index = 0; index + 1 < points.size(); ++index) {
            points[index] = Engine::Lerp(points[index], points[index + 1], rate);
        }
    }
    // `at` throws for an empty list, where an index would read out of bounds.
    return points.at(0);
}

} // namespace

float VecToDeg(Vec2 vec) {
    return std::atan2(vec.y, vec.x) * DegreesPerRadian;
}

float VecToDeg(Vec3 vec) {
    return VecToDeg(Vec2(vec.x, vec.z));
}

Vec2 DegToVec(float deg) {
    return {std::cos(Deg2Rad(deg)), std::sin(Deg2Rad(deg))};
}

float Deg2Rad(float deg) {
    return deg * RadiansPerDegree;
}

float Pow(float a, int n) {
    return std::pow(a, static_cast<float>(n));
}

int GetSign(int a, int b) {
    // Comparing instead of subtracting cannot overflow, however far apart the two are.
    return static_cast<int>(a > b) - static_cast<int>(a < b);
}

int Digit(int num, int d) {
    if (d < 1) {
        return 0;
    }
    // For 1234 and `d` 3, two divisions leave 12, whose last digit is 2. Stopping at 0 keeps a
    // large `d` cheap.
    for (; d > 1 && num != 0; --d) {
        num /= 10;
    }
    return num % 10;
}

int ConvertRateToPercent(float rate) {
    return static_cast<int>(std::lrint(rate * 10 * 10));
}

Vec3 CalcSpline(Vec3 p1, Vec3 p2, Vec3 v1, Vec3 v2, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * p1 + (-2 * t3 + 3 * t2) * p2 + (t3 - 2 * t2 + t) * v1 + (t3 - t2) * v2;
}

Vec3 CalcBezierPos(std::vector<Vec3> points, float rate) {
    return Bezier(std::move(points), rate);
}

Vec2 CalcBezierPos2(std::vector<Vec2> points, float rate) {
    return Bezier(std::move(points), rate);
}

Vec3 GetParabolaPos(float v0, float deg, float x, Vec3 forward) {
    constexpr float GravityAllowance = 0.1f;
    const float gravity = std::abs(Engine::Physics::Gravity().y) - GravityAllowance;
    // cos(2a) + 1 equals 2cos²(a), so this is the usual x·tan(a) - g·x² / (2·v0²·cos²(a)). `v0`
    // must not be 0.
    const float y = x * std::tan(Deg2Rad(deg)) - x * x * gravity / (v0 * v0 * (std::cos(Deg2Rad(2 * deg)) + 1));
    return forward * x + Engine::Axis::Y * y;
}

bool IsCross(Vec2 p1s, Vec2 p1e, Vec2 p2s, Vec2 p2e, float& rate) {
    rate = 0;
    const Vec2 first = p1e - p1s;
    const Vec2 second = p2e - p2s;
    const float turn = Cross(first, second);
    // Parallel segments count as not crossing, even when they overlap, and the divisions below
    // need a nonzero `turn`.
    if (turn == 0) {
        return false;
    }
    const float alongFirst = Cross(p2s - p1s, second) / turn;
    // Crossing p1s + a·first = p2s + b·second with one direction removes that direction's unknown.
    // For (0,0)-(2,2) and (0,2)-(2,0), `turn` is -8 and both numerators are -4, so they meet at
    // 0.5 of each.
    const float alongSecond = Cross(p2s - p1s, first) / turn;
    if (alongFirst != Engine::Clamp01(alongFirst) || alongSecond != Engine::Clamp01(alongSecond)) {
        return false;
    }
    rate = alongSecond;
    return true;
}

bool IsLand(Vec3 pos, float radius) {
    constexpr float Margin = 0.1f;
    const auto isGroundBelow = [radius, ground = Engine::LayerMask::Of({"Block"})](Vec3 point) {
        return Engine::Physics::Raycast({point, -Engine::Axis::Y}, radius + Margin, ground).has_value();
    };
    // The rays start 0.1 to either side of the centre along X and reach 0.1 past the radius: for a
    // radius of 0.5 they are 0.6 long.
    return isGroundBelow(pos + Engine::Axis::X * Margin) && isGroundBelow(pos - Engine::Axis::X * Margin);
}

bool IsTapOutUI() {
    return Engine::EventSystem::Instance().IsPointerOverUI();
}

} // namespace Velmora::VelmoraMath
