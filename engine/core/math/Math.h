#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>

// Space is left-handed: right is +X, up +Y, forward +Z. Angles are degrees.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
inline constexpr Vec3 X{1, 0, 0};
inline constexpr Vec3 Y{0, 1, 0};
inline constexpr Vec3 Z{0, 0, 1};
} // namespace Axis

inline constexpr Quat NoRotation{1, 0, 0, 0};

/// A rectangle given by its bottom left corner and its size.
struct Rect {
    Vec2 min{0};
    Vec2 size{0};

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size / 2.f; }
    bool Contains(Vec2 point) const;
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = Axis::Z; ///< Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// `from` at 0 and `to` at 1; `rate` is clamped to that range.
template <class T>
T Lerp(const T& from, const T& to, float rate) {
    return from + (to - from) * Clamp01(rate);
}

/// Turns the shorter way round; `rate` is clamped to 0..1.
Quat Lerp(const Quat& from, const Quat& to, float rate);

/// The vector scaled to length 1, or zero when it is too short to have a direction.
Vec3 Normalized(Vec3 vector);

bool IsFinite(Vec3 vector);
bool IsFinite(Quat rotation);

/// Turns about Z, then X, then Y.
Quat FromEuler(Vec3 degrees);
/// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that takes +Z to `forward` and +Y as near to `up` as it can.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Y);

} // namespace Engine
