#pragma once

#include "engine/core/math/Math.h"

#include <cstdint>

namespace Engine {

class SceneObject;

/// The pose of a scene object. Unless called local, values are in the world. One that is not finite is refused
/// with an error that names the object.
class Transform {
public:
    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position) { SetLocalPose(position, localRotation, localScale); }
    void SetLocalRotation(Quat rotation) { SetLocalPose(localPosition, rotation, localScale); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale) { SetLocalPose(localPosition, localRotation, scale); }
    void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The scale along the object's own axes; approximate below a parent that is both stretched and turned.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Right() const { return Rotation() * Axis::X; }
    Vec3 Up() const { return Rotation() * Axis::Y; }
    Vec3 Forward() const { return Rotation() * Axis::Z; }
    void SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }
    void LookAt(Vec3 point, Vec3 up = Axis::Y) { SetRotation(LookRotation(point - Position(), up)); }
    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * FromEuler(degrees)); }

    const Mat4& LocalToWorld() const;
    Vec3 ToWorldPoint(Vec3 localPoint) const { return Vec3(LocalToWorld() * Vec4(localPoint, 1)); }
    Vec3 ToLocalPoint(Vec3 worldPoint) const;

    /// Changes whenever the world pose may have, through this object or one above it.
    std::uint32_t PoseVersion() const { return poseVersion; }

private:
    friend class SceneObject;

    Transform() = default;

    const SceneObject& Self() const;
    const Transform* ParentTransform() const;
    Vec3 InParent(Vec3 worldPoint) const;
    Quat InParent(Quat rotation) const;
    void Invalidate();
    void Refresh() const;

    Vec3 localPosition{0};
    Quat localRotation = NoRotation;
    Vec3 localScale{1};
    std::uint32_t poseVersion = 0;
    mutable Mat4 localToWorld{1};
    mutable Quat worldRotation = NoRotation;
    mutable bool isStale = false;
};

} // namespace Engine
