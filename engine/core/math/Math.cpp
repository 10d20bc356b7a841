/*
 * Builds, blends and takes apart rotations, next to a few vector and rectangle tests. `Normalized`
 * is the gate for directions: `AngleAxis` and `LookRotation` pass theirs through it and take a
 * zero result to mean "no direction". `FromEuler` and `ToEuler` are a pair and must keep the same
 * order of turns, Y * X * Z.
 */
#include "engine/core/math/Math.h"

#include <cmath>

namespace Engine {

namespace {

constexpr float ShortestDirection = 1e-5f;

// Maps -90 to 270, but takes -0.00005 as rounding noise and gives 0, where adding 360 would give
// nearly a full turn.
float ToFullTurn(double radians) {
    constexpr double RoundingError = 1e-4;
    const double degrees = glm::degrees(radians);
    return static_cast<float>(degrees < -RoundingError ? degrees + 360 : std::max(degrees, 0.0));
}

} // namespace

bool Rect::Contains(Vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x < Max().x && point.y < Max().y;
}

Quat Lerp(const Quat& from, const Quat& to, float rate) {
    // A quaternion and its negative are the same rotation; a negative dot product means that the
    // blend would go the long way round.
    const Quat nearer = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(from * (1 - Clamp01(rate)) + nearer * Clamp01(rate));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > ShortestDirection ? vector / length : Vec3{0};
}

bool IsFinite(Vec3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

bool IsFinite(Quat rotation) {
    return IsFinite(Vec3{rotation.x, rotation.y, rotation.z}) && std::isfinite(rotation.w);
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, Axis::Y) * AngleAxis(degrees.x, Axis::X) * AngleAxis(degrees.z, Axis::Z);
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double level = std::hypot(axes[2].x, axes[2].z);
    // The third column is (sin Y cos X, -sin X, cos Y cos X), so `level` is the size of cos X and
    // the pitch stays within -90..90 before it is mapped to a full turn.
    const double pitch = std::atan2(-axes[2].y, level);
    // Looking straight up or down, the turns about Y and Z are one and the same: Y gets all of it.
    if (level < ShortestDirection) {
        return {ToFullTurn(pitch), ToFullTurn(std::atan2(-axes[0].z, axes[0].x)), 0};
    }
    return {ToFullTurn(pitch), ToFullTurn(std::atan2(axes[2].x, axes[2].z)),
            ToFullTurn(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3{0} ? NoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3{0}) {
        return NoRotation;
    }
    Vec3 right = Normalized(glm::cross(up, forward));
    if (right == Vec3{0}) {
        // `up` is zero or parallel to `forward`, so any side will do. X serves unless `forward`
        // nearly lies along it, which would leave too little after the projection.
        const Vec3 aside = std::abs(forward.x) < 0.9f ? Axis::X : Axis::Z;
        right = Normalized(aside - forward * glm::dot(aside, forward));
    }
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

} // namespace Engine
