/*
 * Turns a joint's settings into two frames, one local to each object, that together record the
 * rest pose. Each setter ends in seating, which works the frames out anew from where the objects
 * stand now. Joining the world seats the joint only if that has not yet succeeded, then lets the
 * kind of joint check its own fields and registers it.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/Checks.h"
#include "engine/physics/simulation/World.h"

#include <glm/mat3x3.hpp>

namespace Engine {

namespace {

/// The rotation whose Y is `axis` and whose X is the nearest that it can be to the object's.
Quat FrameAbout(Vec3 axis, const SceneObject& object) {
    constexpr float NearlyParallel = 0.9f;
    const Vec3 y = Normalized(axis);
    // Near the axis, X would leave almost nothing once the part along y is taken out, so the
    // object's Y steps in. With the axis along the object's own X the dot product is 1, and Up is
    // used.
    const Vec3 hint = std::abs(glm::dot(object.Right(), y)) < NearlyParallel ? object.Right() : object.Up();
    const Vec3 x = Normalized(hint - y * glm::dot(hint, y));
    return glm::quat_cast(glm::mat3(x, y, glm::cross(x, y)));
}

} // namespace

void Joint::Describe(Fields<Joint>& fields) {
    fields.Add("connectedBody", &Joint::connectedBody)
        .Add("anchor", &Joint::anchor)
        .Add("connectedAnchor", &Joint::connectedAnchor)
        .Add("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor)
        .Add("axis", &Joint::axis);
}

void Joint::SetConnectedBody(Ref<RigidBody> body) {
    connectedBody = body;
    Seat();
}

void Joint::SetAnchor(Vec3 value) {
    if (CheckFinite(*this, "anchor", value)) {
        anchor = value;
        Seat();
    }
}

void Joint::SetAutoConfigureConnectedAnchor(bool value) {
    autoConfigureConnectedAnchor = value;
    Seat();
}

void Joint::SetAxis(Vec3 value) {
    if (CheckPositive(*this, "length of the axis", glm::length(value))) {
        axis = value;
        Seat();
    }
}

void Joint::OnJoinWorld() {
    // A joint that was seated earlier keeps that rest pose, even if its objects have moved since
    // or it joins a second time.
    if (seatCount == 0) {
        Seat();
    }
    CheckFields();
    Simulation::World::Instance().Add(*this);
}

void Joint::OnLeaveWorld() {
    Simulation::World::Instance().Remove(*this);
}

void Joint::Seat() {
    if (!connectedBody) {
        return;
    }
    const SceneObject& other = connectedBody->Owner();
    const Vec3 anchorInWorld = Owner().ToWorldPoint(anchor);
    const Vec3 otherAnchor = autoConfigureConnectedAnchor ? other.ToLocalPoint(anchorInWorld) : connectedAnchor;
    if (!CheckFinite(*this, "anchor", anchorInWorld) || !CheckFinite(*this, "connected anchor", otherAnchor) ||
        !CheckPositive(*this, "length of the axis", glm::length(axis))) {
        // Letting go of the body leaves a joint that holds nothing, instead of frames built from
        // unusable numbers.
        connectedBody = {};
        return;
    }
    const Quat frame = FrameAbout(axis, Owner());
    connectedAnchor = otherAnchor;
    // The conjugate of a unit quaternion is its inverse, so this takes the world frame into the
    // object's space. At rest, each object's rotation times its stored frame gives the same world
    // frame.
    ownFrame = glm::conjugate(Owner().Rotation()) * frame;
    connectedFrame = glm::conjugate(other.Rotation()) * frame;
    ++seatCount;
}

} // namespace Engine
