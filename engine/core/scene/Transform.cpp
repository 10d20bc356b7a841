/*
 * Keeps the local pose as the source and works out the world pose only when it is asked for. The
 * setters, world ones included, end in SetLocalPose, which marks the object and all below it as
 * stale. A world getter goes through Refresh, which rebuilds the cached matrix and rotation,
 * asking the parent first.
 */
#include "engine/core/scene/Transform.h"

#include "engine/core/Log.h"
#include "engine/core/scene/SceneObject.h"

namespace Engine {

void Transform::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    // An unchanged pose must not raise the pose versions below. NaN equals nothing, so it gets
    // past this test to the next one.
    if (position == localPosition && rotation == localRotation && scale == localScale) {
        return;
    }
    if (!IsFinite(position) || !IsFinite(rotation) || !IsFinite(scale)) {
        Log::Error("\"{}\" was given a pose that is not finite", Self().Path());
        return;
    }
    constexpr float LargestDrift = 1e-5f;
    localPosition = position;
    // A rotation that is close enough to unit length is stored bit for bit, so setting it again
    // ends at the comparison above.
    localRotation = std::abs(glm::dot(rotation, rotation) - 1) > LargestDrift ? glm::normalize(rotation) : rotation;
    localScale = scale;
    Invalidate();
}

Quat Transform::Rotation() const {
    Refresh();
    return worldRotation;
}

Vec3 Transform::WorldScale() const {
    if (!ParentTransform()) {
        return localScale;
    }
    // Taking the rotation out of the matrix leaves the scale on the diagonal: 2 below an unturned
    // parent of scale 3 gives 6.
    const glm::mat3 stretch = glm::transpose(glm::mat3_cast(Rotation())) * glm::mat3(LocalToWorld());
    return {stretch[0].x, stretch[1].y, stretch[2].z};
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(InParent(position));
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(InParent(rotation));
}

void Transform::SetPose(Vec3 position, Quat rotation) {
    SetLocalPose(InParent(position), InParent(rotation), localScale);
}

const Mat4& Transform::LocalToWorld() const {
    Refresh();
    return localToWorld;
}

Vec3 Transform::ToLocalPoint(Vec3 worldPoint) const {
    // The test also catches determinants too small to invert well: a scale of 1e-13 on each axis
    // gives about 1e-39, which is subnormal.
    const glm::mat3 axes(LocalToWorld());
    // Every point of an object scaled to nothing is its origin.
    if (!std::isnormal(glm::determinant(axes))) {
        return Vec3{0};
    }
    return glm::inverse(axes) * (worldPoint - Position());
}

const SceneObject& Transform::Self() const {
    return static_cast<const SceneObject&>(*this);
}

const Transform* Transform::ParentTransform() const {
    return Self().parent;
}

Vec3 Transform::InParent(Vec3 worldPoint) const {
    return ParentTransform() ? ParentTransform()->ToLocalPoint(worldPoint) : worldPoint;
}

Quat Transform::InParent(Quat rotation) const {
    return ParentTransform() ? glm::conjugate(ParentTransform()->Rotation()) * rotation : rotation;
}

void Transform::Invalidate() {
    // The walk does not stop at objects already stale, because their versions have to rise too.
    isStale = true;
    ++poseVersion;
    for (SceneObject* child : Self().children) {
        child->Invalidate();
    }
}

void Transform::Refresh() const {
    if (!std::exchange(isStale, false)) {
        return;
    }
    const glm::mat3 axes = glm::mat3_cast(localRotation);
    localToWorld = {Vec4(axes[0] * localScale.x, 0), Vec4(axes[1] * localScale.y, 0), Vec4(axes[2] * localScale.z, 0),
                    Vec4(localPosition, 1)};
    worldRotation = localRotation;
    if (const Transform* parent = ParentTransform()) {
        // LocalToWorld refreshes the parent, so it has to come before the direct read of the
        // parent's worldRotation.
        localToWorld = parent->LocalToWorld() * localToWorld;
        worldRotation = parent->worldRotation * localRotation;
    }
}

} // namespace Engine
