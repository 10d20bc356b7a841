#include "engine/physics/simulation/Link.h"

#include "engine/physics/simulation/Conversions.h"

#include <algorithm>
#include <cmath>

namespace Engine::Simulation {

namespace {

using Range = JointRule::Range;

/// The share of a joint's error that is undone in each sub-step.
constexpr float Recovery = 0.15f;
/// A joint that was torn open closes no faster, in units or radians a second, so it does not fling its bodies.
constexpr float MaxRecoverySpeed = 4;
/// See `Tie::Row::give`. It bounds the force where a joint cannot be obeyed. Summed over the solver's iterations it
/// has to exceed `Recovery`, or a heavy load on light links starts to shake.
constexpr float JointGive = 0.03f;

constexpr float RigidSpring = 1e7f;
/// A spring with less slack than this has none.
constexpr float NoSlack = 1e-4f;
constexpr int FirstAngularSlot = 3;

btVector3 UnitAxis(int index) {
    btVector3 axis(0, 0, 0);
    axis[index] = 1;
    return axis;
}

bool IsFree(Range range) {
    return range == Range::Unbounded();
}

/// The angles of `turn` about the three axes: exact about `mainAxis`, and about the others while those are small.
btVector3 AnglesOf(btQuaternion turn, int mainAxis) {
    if (turn.w() < 0) {
        turn = -turn;
    }
    const float twist = 2 * std::atan2(turn[mainAxis], turn.w());
    const btQuaternion swing = turn * btQuaternion(UnitAxis(mainAxis), -twist);
    btVector3 angles(swing.x(), swing.y(), swing.z());
    const float sine = angles.length();
    angles *= sine > SIMD_EPSILON ? 2 * std::atan2(sine, swing.w()) / sine : 2;
    angles[mainAxis] = twist;
    return angles;
}

} // namespace

void Link::Hold(Body* own, Body& connected, btRigidBody& ground) {
    btRigidBody& a = own ? own->Motion() : ground;
    btRigidBody& b = connected.Motion();
    if (!tie || &tie->getRigidBodyA() != &a || &tie->getRigidBodyB() != &b || seatCount != joint.seatCount) {
        tie.emplace(a, b);
        seatCount = joint.seatCount;
    }
    const SceneObject& other = connected.Source().Owner();
    rule = joint.Rule();
    ownSeat = SeatOn(a, joint.Owner(), joint.anchor, joint.ownFrame);
    connectedSeat = SeatOn(b, other, joint.connectedAnchor, joint.connectedFrame);
    connected.Join(own ? own->Source().Owner() : joint.Owner(), connectedSeat.anchor.length());
    if (own) {
        own->Join(other, ownSeat.anchor.length());
    }
}

bool Link::Involves(Body& body) const {
    return tie && (&tie->getRigidBodyA() == &body.Motion() || &tie->getRigidBodyB() == &body.Motion());
}

Tie& Link::Demand(float seconds) {
    const btTransform& own = tie->getRigidBodyA().getWorldTransform();
    const btTransform& connected = tie->getRigidBodyB().getWorldTransform();
    ownArm = own.getBasis() * ownSeat.anchor;
    connectedArm = connected.getBasis() * connectedSeat.anchor;
    gap = (own.getOrigin() - connected.getOrigin()) + (ownArm - connectedArm);

    tie->Clear();
    if (rule.spring) {
        PullAnchors(seconds);
    } else {
        LimitTurning(seconds);
        LimitTravel(seconds);
    }
    return *tie;
}

Link::Seat Link::SeatOn(const btRigidBody& body, const SceneObject& object, Vec3 anchor, Quat frame) {
    return {body.getWorldTransform().invXform(ToBullet(object.ToWorldPoint(anchor))),
            body.getOrientation().inverse() * ToBullet(object.Rotation() * frame)};
}

btQuaternion Link::OwnFrame() const {
    return tie->getRigidBodyA().getOrientation() * ownSeat.frame;
}

btQuaternion Link::ConnectedFrame() const {
    return tie->getRigidBodyB().getOrientation() * connectedSeat.frame;
}

void Link::LimitTravel(float seconds) {
    if (std::ranges::all_of(rule.linear, [](Range range) { return range == Range{}; })) {
        // Any three axes hold a point. Along the world's, those that are frozen drop out.
        for (int index = 0; index < 3; ++index) {
            Confine(Along(index, UnitAxis(index)), gap[index], {}, seconds);
        }
        return;
    }
    const btMatrix3x3 axes(OwnFrame());
    for (int index = 0; index < 3; ++index) {
        const btVector3 axis = axes.getColumn(index);
        Tie::Row row = Along(index, axis);
        row.angularA = (ownArm - gap).cross(axis); // The axis turns with the joint's own body.
        Confine(row, gap.dot(axis), rule.linear[static_cast<std::size_t>(index)], seconds);
    }
}

void Link::LimitTurning(float seconds) {
    if (std::ranges::all_of(rule.angular, IsFree)) {
        return;
    }
    const auto rangeAbout = [this](int index) { return rule.angular[static_cast<std::size_t>(index)]; };
    const int mainAxis = !rangeAbout(1).IsLocked() ? 1 : !rangeAbout(0).IsLocked() ? 0 : 2;
    const btQuaternion connectedFrame = ConnectedFrame();
    const btVector3 angles = AnglesOf(connectedFrame.inverse() * OwnFrame(), mainAxis);
    const btMatrix3x3 axes(connectedFrame);
    for (int index = 0; index < 3; ++index) {
        const btVector3 axis = axes.getColumn(index);
        Confine({.slot = FirstAngularSlot + index, .angularA = axis, .angularB = axis}, angles[index],
                rangeAbout(index), seconds);
    }
}

void Link::Confine(Tie::Row row, float value, Range range, float seconds) {
    if (IsFree(range)) {
        return;
    }
    const bool isLowNearer = value - range.low < range.high - value;
    const float toStop = (isLowNearer ? range.low : range.high) - value;
    if (!range.IsLocked()) {
        (isLowNearer ? row.leastImpulse : row.mostImpulse) = 0;
    }
    const bool isWithin = value > range.low && value < range.high;
    row.speed =
        isWithin ? toStop / seconds : std::clamp(toStop * Recovery / seconds, -MaxRecoverySpeed, MaxRecoverySpeed);
    row.give = JointGive;
    tie->Add(row);
}

void Link::PullAnchors(float seconds) {
    const Range slack = rule.spring->slack;
    if (slack.high < NoSlack) {
        for (int index = 0; index < 3; ++index) {
            Pull(Along(index, UnitAxis(index)), gap[index], seconds);
        }
        return;
    }
    const float distance = gap.length();
    const float stretch = distance - std::clamp(distance, slack.low, slack.high);
    if (stretch != 0 && distance > NoSlack) {
        Tie::Row row = Along(0, gap / distance);
        if (!slack.IsLocked()) {
            (stretch < 0 ? row.leastImpulse : row.mostImpulse) = 0;
        }
        Pull(row, stretch, seconds);
    }
}

void Link::Pull(Tie::Row row, float stretch, float seconds) {
    const JointRule::Spring& spring = *rule.spring;
    // The force is taken at the end of the sub-step, so no stiffness makes it overshoot.
    const float resistance = spring.damping + spring.stiffness * seconds;
    if (spring.stiffness >= RigidSpring) {
        Confine(row, stretch, {}, seconds);
    } else if (resistance > SIMD_EPSILON) {
        row.speed = -stretch * spring.stiffness / resistance;
        row.softness = 1 / (resistance * seconds);
        tie->Add(row);
    }
}

Tie::Row Link::Along(int slot, const btVector3& direction) const {
    return {slot, direction, ownArm.cross(direction), connectedArm.cross(direction)};
}

} // namespace Engine::Simulation
