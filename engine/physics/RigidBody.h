#pragma once

#include "engine/core/scene/Component.h"
#include "engine/physics/Constraints.h"

#include <optional>

namespace Engine {

namespace Simulation {
class Body;
} // namespace Simulation

enum class ForceMode {
    Force = 0,          ///< Acts throughout the next step.
    Acceleration = 1,   ///< As `Force`, whatever the mass.
    Impulse = 2,        ///< A single blow.
    VelocityChange = 3, ///< As `Impulse`, whatever the mass.
};

/// Lets physics move its object. It owns the colliders of that object and of those below it that have no body of
/// their own. Setting the object's pose puts the body there and leaves its velocity alone.
///
/// Vectors are in the world. A value that is not finite or out of range is refused with an error that names the object.
class RigidBody : public Component {
public:
    static void Describe(Fields<RigidBody>& fields);

    float Mass() const { return mass; }
    void SetMass(float value);
    float Drag() const { return drag; }
    void SetDrag(float value);
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float value);
    void SetUseGravity(bool value) { useGravity = value; }
    /// A kinematic body pushes others and is moved by nothing but code. Becoming one stops the body.
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool value);
    Constraints MyConstraints() const { return constraints; }
    void SetConstraints(Constraints value);
    /// A torque that pushes against this cap is a motor, and a cap of 0 is a brake.
    void SetMaxAngularVelocity(float radiansPerSecond);

    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value);
    /// Radians a second.
    Vec3 AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(Vec3 value);

    // These gather until the next step, and are dropped if the body is kinematic then.

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Pushes away from `center`, fading to nothing at `radius` (never, when that is 0). The push seems to come from
    /// `upwardsModifier` further along -Y.
    void AddExplosionForce(float force, Vec3 center, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    Vec3 Position() const { return Owner().Position(); }
    Quat Rotation() const { return Owner().Rotation(); }
    /// A kinematic body travels there during the next step, pushing and carrying what it touches. Any other is put
    /// there at once.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

private:
    friend class Simulation::Body;

    /// What has been added since the last step, as the change that it makes over one step.
    struct Push {
        Vec3 momentum{0};
        Vec3 velocity{0};
    };

    void OnJoinWorld() override;
    void OnLeaveWorld() override;
    void OnRearranged() override;
    void Gather(Push& push, Vec3 amount, ForceMode mode) const;
    void ForgetOrders();

    float mass = 1;
    float drag = 0;            ///< The share of its velocity that it loses, per second.
    float angularDrag = 0.05f; ///< The same for its turning.
    bool useGravity = true;
    bool isKinematic = false;
    Constraints constraints = Constraints::None;
    float maxAngularVelocity = 7; ///< Radians a second.
    /// Local. When not given: the middle of its solid colliders, or its origin while it is pinned in the play plane.
    std::optional<Vec3> centerOfMass;
    Vec3 velocity{0};
    Vec3 angularVelocity{0};

    Push steadyPush;
    Push suddenPush;
    Push turningPush;
    std::optional<Vec3> positionGoal;
    std::optional<Quat> rotationGoal;
};

} // namespace Engine
