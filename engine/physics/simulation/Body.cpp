/*
 * Carries one RigidBody through a step in Bullet and back. ReadPose brings the Bullet body in line
 * with the scene, and ReadMotion turns velocities, pushes and goals into starting speeds and gains
 * for each sub-step. Joints must call Join between these two, because ReadPose clears what Inertia
 * needs in ReadMotion. Accelerate and Advance then work in sub-steps, and WriteBack hands the
 * result to the scene and clears the orders. Bullet places a body by its centre of mass and the
 * scene by the object's origin, so `originFromCenter` links the two.
 */
#include "engine/physics/simulation/Body.h"

#include "engine/core/Time.h"
#include "engine/physics/simulation/Conversions.h"
#include "engine/physics/simulation/MassLayout.h"

#include <limits>

namespace Engine::Simulation {

namespace {

/// Nothing goes or turns faster, so no force can make a number overflow.
constexpr float MaxSpeed = 100;
constexpr float MaxSpin = 1000;

// A small body that turns easily is whipped about by the joints that pull on it, and they never settle. So it turns
// as if its mass lay at least this far out, and at least at this share of the way to its furthest joint.
constexpr float JoinedGyration = 0.2f;
constexpr float JoinedArmShare = 0.5f;

/// From this share of its cap on, a body's turning is put to the solver.
constexpr float NearCap = 0.7f;

btVector3 Limited(btVector3 vector, float length) {
    // A zero vector leaves here, so the division below never meets a length of 0. A squared length
    // that overflows is infinite, fails the test and goes on to be cut down.
    if (vector.length2() <= length * length) {
        return vector;
    }
    // Each part first, since the length may be too great for a float.
    constexpr float Huge = 1e9f;
    // With each part at most 1e9 the squared length is at most about 3e18, which a float holds
    // easily.
    vector = ToBullet(glm::clamp(FromBullet(vector), -Huge, Huge));
    return vector * (length / vector.length());
}

} // namespace

Body::Body(RigidBody& source, btRigidBody& ground) : source(source), spinLimit(motion, ground) {
    motion.setFlags(0); // No gyroscopic forces.
}

void Body::AddShape(Shape& shape) {
    shapes.push_back(&shape);
    // Only marks the change. The next ReadPose measures once, however many shapes came or went.
    isReshaped = true;
}

void Body::RemoveShape(Shape& shape) {
    std::erase(shapes, &shape);
    isReshaped = true;
}

void Body::Join(const SceneObject& partner, float arm) {
    partners.push_back(&partner);
    longestArm = std::max(longestArm, arm);
}

void Body::ReadPose() {
    // Measuring is repeated only after a change from outside. WriteBack notes the pose version
    // that it causes itself, so a body's own movement does not count as one.
    if (isReshaped || seenPose != source.Owner().PoseVersion() || constraints != source.constraints ||
        isKinematic != source.isKinematic) {
        Measure();
    }
    // Joints have to announce themselves again after each ReadPose, so one that is gone stops
    // affecting the inertia.
    partners.clear();
    longestArm = 0;
}

void Body::Measure() {
    const SceneObject& object = source.Owner();
    seenPose = object.PoseVersion();
    constraints = source.constraints;
    isKinematic = source.isKinematic;
    isReshaped = false;

    const Vec3 free = FreePositionAxes(constraints);
    std::optional<Vec3> center;
    // A given centre comes first, but not for a kinematic body, which always uses its origin. So
    // does a body pinned in both X and Z, such as one with `SpinOnly`, which then turns on the
    // spot. Otherwise the centre stays empty and the layout finds it from the shapes.
    if (!isKinematic && source.centerOfMass) {
        center = object.ToWorldPoint(*source.centerOfMass);
    } else if (isKinematic || (free.x == 0 && free.z == 0)) {
        center = object.Position();
    }
    const auto layout = MassLayout::Of(shapes, center, object.Position());
    const btTransform pose = ToBullet(layout.center, object.Rotation());
    motion.setWorldTransform(pose);
    // The origin as seen from the centre of mass. It stays the same while the body moves, so
    // WriteBack can find the object's position from it.
    originFromCenter = pose.invXform(ToBullet(object.Position()));
    spread = layout.spread;

    thinness = std::numeric_limits<float>::infinity();
    for (Shape* shape : shapes) {
        if (shape->IsPresent()) {
            shape->FixTo(pose);
        }
        if (shape->IsPresent() && !shape->IsTrigger()) {
            // The thinnest half-size among the solid shapes, with none counted as less than the
            // contact range. Without solid shapes it stays infinite.
            const Vec3 half = glm::max(shape->HalfSize(), Solid::ContactRange);
            thinness = std::min({thinness, half.x, half.y, half.z});
        }
    }
}

void Body::ReadMotion(Vec3 gravity, int subSteps) {
    if (isKinematic) {
        motion.setMassProps(0, {0, 0, 0});
        // Must follow setMassProps, because Bullet marks a body of mass 0 as static there. Setting
        // the flags replaces that mark.
        motion.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        motion.updateInertiaTensor();
        HeadForGoal();
        // Pushes are not read on this path, and WriteBack later drops them.
        return;
    }
    const float mass = source.mass;
    const float inertia = Inertia();
    const btVector3 moves = ToBullet(FreePositionAxes(constraints));
    // A cap of 0 freezes all turning, so that nothing can spin the body during the solve.
    const btVector3 turns = ToBullet(source.maxAngularVelocity > 0 ? FreeRotationAxes(constraints) : Vec3(0));
    motion.setCollisionFlags(0);
    motion.setMassProps(mass, {inertia, inertia, inertia});
    motion.updateInertiaTensor();
    motion.setLinearFactor(moves);
    motion.setAngularFactor(turns);

    const auto change = [](const RigidBody::Push& push, float resistance, float most) {
        // The two parts are limited separately before they are added. A momentum of 10 on a mass
        // of 2 gives a speed of 5.
        return Limited(ToBullet(push.velocity), most) + Limited(ToBullet(push.momentum / resistance), most);
    };
    // A sudden push is in the velocity before the first sub-step.
    const btVector3 velocity = Limited(ToBullet(source.velocity), MaxSpeed) + change(source.suddenPush, mass, MaxSpeed);
    const btVector3 fall = ToBullet(source.useGravity ? gravity * Time::FixedDelta : Vec3(0));
    const auto share = static_cast<float>(subSteps);
    motion.setLinearVelocity(velocity * moves);
    motion.setAngularVelocity(Limited(ToBullet(source.angularVelocity) * turns, source.maxAngularVelocity));
    // What the whole step should add is split evenly. With gravity at 9.81, a step of 0.02 seconds
    // and 12 sub-steps, each one adds about 0.016 downwards.
    velocityGain = (change(source.steadyPush, mass, MaxSpeed) + fall) * moves / share;
    // Sudden torques are spread over the step too: given at once, the cap would cut off most of a motor's strength.
    spinGain = change(source.turningPush, inertia, MaxSpin) * turns / share;
}

/// One figure serves for all axes. For a body that turns about one axis only, that is exact.
float Body::Inertia() const {
    const Vec3 free = FreeRotationAxes(constraints);
    // With all turning frozen the next line would divide 0 by 0, so every axis counts then.
    const Vec3 counted = free == Vec3(0) ? Vec3(1) : free;
    // The mean over the free axes. A spread of (1, 2, 3) gives 2 both when only Y is free and when
    // all three are.
    const float own = glm::dot(spread, counted) / glm::dot(counted, counted);
    // For a joined body whose furthest joint is 1 away this is the greater of 0.2 and 0.5, so its
    // inertia is at least 0.25 times its mass.
    const float least = partners.empty() ? Solid::ContactRange : std::max(JoinedGyration, JoinedArmShare * longestArm);
    return source.mass * std::max(own, least * least);
}

void Body::HeadForGoal() {
    btVector3 velocity(0, 0, 0);
    btVector3 spin(0, 0, 0);
    if (IsMoving()) {
        // A goal may give only a position or only a rotation. The other half is filled in from
        // where the body is now.
        const btTransform goal =
            ToBullet(source.positionGoal.value_or(source.Position()), source.rotationGoal.value_or(source.Rotation()));
        // Finds the speeds that cover the way in exactly one fixed step. The goal needs no shift
        // to a centre of mass, since a kinematic body is measured about its origin.
        btTransformUtil::calculateVelocity(motion.getWorldTransform(), goal, Time::FixedDelta, velocity, spin);
    }
    motion.setLinearVelocity(Limited(velocity, MaxSpeed));
    motion.setAngularVelocity(spin);
    arrivalVelocity = FromBullet(motion.getLinearVelocity());
}

void Body::Accelerate(float seconds) {
    // Dividing slows the body without ever turning it back, however great the drag. A drag of 2
    // over half a second halves the speed.
    motion.setLinearVelocity((motion.getLinearVelocity() + velocityGain) / (1 + source.drag * seconds));
    motion.setAngularVelocity((motion.getAngularVelocity() + spinGain) / (1 + source.angularDrag * seconds));
    arrivalVelocity = FromBullet(motion.getLinearVelocity());
}

Tie& Body::SpinLimit() {
    const btVector3& spin = motion.getAngularVelocity();
    const float cap = source.maxAngularVelocity;
    spinLimit.Clear();
    // With a cap of 7 the tie is added above 4.9. The comparison is strict, so a body at rest adds
    // none even under a cap of 0, and a zero spin is not normalized.
    if (spin.length2() > NearCap * NearCap * cap * cap) {
        spinLimit.Add({.angularA = spin.normalized(), .speed = cap, .mostImpulse = 0});
    }
    return spinLimit;
}

void Body::LimitSpeed() {
    // A hard cut for whatever speed the solver leaves above the limits.
    motion.setLinearVelocity(Limited(motion.getLinearVelocity(), MaxSpeed));
    motion.setAngularVelocity(Limited(motion.getAngularVelocity(), source.maxAngularVelocity));
}

void Body::Advance(float seconds) {
    btTransform pose = motion.getWorldTransform();
    // Without spin only the position changes, so the rotation stays exactly as it was and gathers
    // no rounding errors.
    if (motion.getAngularVelocity().isZero()) {
        pose.getOrigin() += motion.getLinearVelocity() * seconds;
    } else {
        motion.predictIntegratedTransform(seconds, pose);
    }
    motion.setWorldTransform(pose);
    for (Shape* shape : shapes) {
        if (shape->IsPresent()) {
            shape->FollowBody(pose);
        }
    }
}

void Body::WriteBack() {
    SceneObject& object = source.Owner();
    if (isKinematic) {
        source.velocity = source.angularVelocity = Vec3(0);
        if (IsMoving()) {
            // The goal itself is written, not Bullet's pose, so the object arrives exactly even if
            // its speed was limited on the way.
            object.SetPose(source.positionGoal.value_or(object.Position()),
                           source.rotationGoal.value_or(object.Rotation()));
        }
    } else {
        const btTransform& pose = motion.getWorldTransform();
        // The origin is worked out from the centre of mass, which is what Bullet has moved.
        object.SetPose(FromBullet(pose * originFromCenter), FromBullet(pose.getRotation()));
        source.velocity = FromBullet(motion.getLinearVelocity());
        source.angularVelocity = FromBullet(motion.getAngularVelocity());
        // Noted after SetPose, so that the next ReadPose does not take this change for one from
        // outside.
        seenPose = object.PoseVersion();
        for (Shape* shape : shapes) {
            shape->AcceptScene();
        }
    }
    source.ForgetOrders();
}

} // namespace Engine::Simulation
