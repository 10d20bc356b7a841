/*
 * Keeps what game code asks of a body until the simulation takes it up. Pushes add up in three
 * sums and a kinematic body's moves wait as goals, while a body that is not kinematic is moved
 * through its object at once. Joining the world first mends what data set wrongly, then registers
 * the body. ForgetOrders empties the sums and goals when the body leaves, and the simulation's
 * side calls it after writing back a step.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Time.h"
#include "engine/physics/Checks.h"
#include "engine/physics/simulation/World.h"

namespace Engine {

namespace {

bool IsSteady(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Acceleration;
}

} // namespace

void RigidBody::Describe(Fields<RigidBody>& fields) {
    fields.Add("mass", &RigidBody::mass)
        .Add("drag", &RigidBody::drag)
        .Add("angularDrag", &RigidBody::angularDrag)
        .Add("useGravity", &RigidBody::useGravity)
        .Add("isKinematic", &RigidBody::isKinematic)
        .Add("constraints", &RigidBody::constraints)
        .Add("maxAngularVelocity", &RigidBody::maxAngularVelocity)
        .Add("centerOfMass", &RigidBody::centerOfMass);
}

void RigidBody::SetMass(float value) {
    if (CheckPositive(*this, "mass", value)) {
        mass = value;
    }
}

void RigidBody::SetDrag(float value) {
    if (CheckNotNegative(*this, "drag", value)) {
        drag = value;
    }
}

void RigidBody::SetAngularDrag(float value) {
    if (CheckNotNegative(*this, "angular drag", value)) {
        angularDrag = value;
    }
}

void RigidBody::SetKinematic(bool value) {
    isKinematic = value;
    if (isKinematic) {
        velocity = angularVelocity = Vec3(0);
    }
}

void RigidBody::SetConstraints(Constraints value) {
    constraints = value;
    // The factors are 0 or 1, so speed along a newly frozen axis is lost at once: (2, 3, 4) with Y
    // frozen becomes (2, 0, 4).
    velocity *= FreePositionAxes(constraints);
    angularVelocity *= FreeRotationAxes(constraints);
}

void RigidBody::SetMaxAngularVelocity(float radiansPerSecond) {
    if (CheckNotNegative(*this, "angular cap", radiansPerSecond)) {
        maxAngularVelocity = radiansPerSecond;
    }
}

void RigidBody::SetVelocity(Vec3 value) {
    if (CheckFinite(*this, "velocity", value)) {
        velocity = value;
    }
}

void RigidBody::SetAngularVelocity(Vec3 value) {
    if (CheckFinite(*this, "angular velocity", value)) {
        angularVelocity = value;
    }
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    // Steady and sudden pushes are kept apart because the simulation shares the first out over the
    // sub-steps and applies the second whole at the start.
    Gather(IsSteady(mode) ? steadyPush : suddenPush, force, mode);
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    // One sum is enough here, since all torques are spread over the step.
    Gather(turningPush, torque, mode);
}

void RigidBody::AddExplosionForce(float force, Vec3 center, float radius, float upwardsModifier, ForceMode mode) {
    if (!CheckFinite(*this, "explosion's centre", center) || !CheckNotNegative(*this, "explosion's radius", radius)) {
        return;
    }
    const Vec3 away = Position() - center;
    // With a radius of 10, a body 4 away gets a share of 0.6 and one at 10 or beyond gets 0. A
    // radius of 0 gives the full push and avoids dividing by zero.
    const float share = radius > 0 ? Clamp01(1 - glm::length(away) / radius) : 1;
    // The upward shift alters only the direction. The share above is still measured from the true
    // centre.
    AddForce(Normalized(away + Axis::Y * upwardsModifier) * force * share, mode);
}

void RigidBody::MovePosition(Vec3 position) {
    if (!isKinematic) {
        Owner().SetPosition(position);
    } else if (CheckFinite(*this, "position", position)) {
        // Only the latest goal before a step counts, as each call replaces the one before.
        positionGoal = position;
    }
}

void RigidBody::MoveRotation(Quat rotation) {
    if (!isKinematic) {
        Owner().SetRotation(rotation);
    } else if (CheckFinite(*this, "rotation", rotation)) {
        rotationGoal = glm::normalize(rotation);
    }
}

void RigidBody::OnJoinWorld() {
    // Data passes the setters by, so what it got wrong is replaced here.
    const RigidBody defaults;
    // The default goes into the field first, and the setter then tries the loaded value. A mass of
    // -3 is refused, which leaves 1.
    SetMass(std::exchange(mass, defaults.mass));
    SetDrag(std::exchange(drag, defaults.drag));
    SetAngularDrag(std::exchange(angularDrag, defaults.angularDrag));
    SetMaxAngularVelocity(std::exchange(maxAngularVelocity, defaults.maxAngularVelocity));
    if (centerOfMass && !CheckFinite(*this, "centre of mass", *centerOfMass)) {
        centerOfMass.reset();
    }
    // Comes last, so that the world receives a body whose fields are already mended.
    Simulation::World::Instance().Add(*this);
}

void RigidBody::OnLeaveWorld() {
    Simulation::World::Instance().Remove(*this);
    // Without this, pushes and goals from before would act when the body joins again. Its velocity
    // is kept.
    ForgetOrders();
}

void RigidBody::OnRearranged() {
    Simulation::World::Instance().MarkRearranged();
}

void RigidBody::Gather(Push& push, Vec3 amount, ForceMode mode) const {
    // `Force` and `Impulse` depend on the mass, so they are summed as momentum and divided by it
    // only at the step. The other two modes are changes of velocity already.
    Vec3& sum = mode == ForceMode::Force || mode == ForceMode::Impulse ? push.momentum : push.velocity;
    // A steady push counts for the length of one step: a force of 10 over a step of 0.02 seconds
    // adds 0.2. A sudden one counts in full.
    const Vec3 total = sum + amount * (IsSteady(mode) ? Time::FixedDelta : 1);
    // The sum is tested, not just the new amount, since two finite pushes can overflow together. A
    // refused push leaves the earlier sum as it was.
    if (CheckFinite(*this, "force or torque", total)) {
        sum = total;
    }
}

void RigidBody::ForgetOrders() {
    steadyPush = suddenPush = turningPush = {};
    positionGoal.reset();
    rotationGoal.reset();
}

} // namespace Engine
