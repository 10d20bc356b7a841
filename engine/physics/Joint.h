#pragma once

#include "engine/core/scene/Component.h"
#include "engine/physics/JointRule.h"
#include "engine/physics/RigidBody.h"

namespace Engine {

namespace Simulation {
class Link;
} // namespace Simulation

/// Ties the connected body to the joint's own object; "engine/physics/Joints.h" has the kinds. Its own side is the
/// nearest body on or above that object, or the object itself, immovable, when there is none.
///
/// With no connected body it holds nothing. Joined bodies do not collide. A joint that is pulled apart, as by moving
/// one of its bodies, closes again by itself.
class Joint : public Component {
public:
    static void Describe(Fields<Joint>& fields);

    Ref<RigidBody> ConnectedBody() const { return connectedBody; }
    /// Seats the joint: the way the two objects stand now becomes its rest pose.
    void SetConnectedBody(Ref<RigidBody> body);

    // Setting any of these seats the joint again.

    /// Local to the joint's object.
    Vec3 Anchor() const { return anchor; }
    void SetAnchor(Vec3 value);
    /// Local to the connected body's object.
    Vec3 ConnectedAnchor() const { return connectedAnchor; }
    /// Whether seating puts the connected anchor where the joint's own anchor is.
    void SetAutoConfigureConnectedAnchor(bool value);
    /// The joint's Y axis, as a direction in the world at the moment of seating. Its X axis is the one nearest to the
    /// object's own.
    void SetAxis(Vec3 value);

private:
    friend class Simulation::Link;

    virtual JointRule Rule() const = 0;
    /// Reports and mends what data has set out of range.
    virtual void CheckFields() {}

    void OnJoinWorld() override;
    void OnLeaveWorld() override;
    void Seat();

    Ref<RigidBody> connectedBody;
    Vec3 anchor{0};
    Vec3 connectedAnchor{0};
    bool autoConfigureConnectedAnchor = true;
    Vec3 axis = Axis::Y;

    Quat ownFrame = NoRotation;       ///< The joint's axes, local to its object.
    Quat connectedFrame = NoRotation; ///< The same, local to the connected body's.
    int seatCount = 0;
};

} // namespace Engine
