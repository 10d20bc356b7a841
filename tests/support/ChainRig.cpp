/*
 * Builds chains of jointed bodies and drives them. A rig's constructor makes the end bodies with
 * `AddBody` and hands them to `Lay`, which places the links along a path and ties neighbours
 * together through `Pin`. `Pin` records each joint, and `StretchPercent` later measures those
 * records. `Drive` then keeps the load on the chain, frame by frame.
 */
#include "tests/support/ChainRig.h"

#include "engine/core/math/Random.h"
#include "engine/core/scene/Scene.h"
#include "engine/physics/Colliders.h"

using namespace Engine;

namespace {

constexpr float LinkRadius = 0.07f;

// Walks the legs, taking each full length off `distance`, and measures the rest along the leg it
// stops on. The last leg has no end: 4.95 along a path from the origin to z = -1 gives z = -4.95.
// The path needs at least two points.
Vec3 PointAlong(const std::vector<Vec3>& path, float distance) {
    std::size_t leg = 1;
    for (; leg + 1 < path.size() && distance > glm::distance(path[leg - 1], path[leg]); ++leg) {
        distance -= glm::distance(path[leg - 1], path[leg]);
    }
    return path[leg - 1] + Normalized(path[leg] - path[leg - 1]) * distance;
}

void AddBall(SceneObject& object, float radius) {
    object.AddComponent<SphereCollider>()->SetRadius(radius);
}

void AddDrum(SceneObject& object, float radius) {
    object.AddComponent<CylinderCollider>()->SetRadius(radius);
}

} // namespace

// Sums the distances between the two anchors of each joint, which coincide in a sound chain. The
// length is 33 * 0.15 = 4.95, so gaps of 0.0495 in total make 1 percent.
float ChainRig::StretchPercent() const {
    float gaps = 0;
    for (const Ref<Joint>& joint : joints) {
        gaps += glm::distance(joint->Owner().ToWorldPoint(joint->Anchor()),
                              joint->ConnectedBody()->Owner().ToWorldPoint(joint->ConnectedAnchor()));
    }
    return 100 * gaps / (LinkCount * LinkSpacing);
}

RigidBody& ChainRig::AddBody(std::string_view name, Vec3 position, float mass) {
    SceneObject& object = Scene::Instance().Create(name);
    object.SetPosition(position);
    RigidBody& body = *object.AddComponent<RigidBody>();
    body.SetMass(mass);
    body.SetConstraints(Constraints::Planar);
    return body;
}

void ChainRig::Lay(RigidBody& head, const std::vector<Vec3>& path, RigidBody& tail, float linkMass) {
    RigidBody* previous = &head;
    Vec3 point = path.front();
    for (int count = 1; count <= LinkCount; ++count) {
        RigidBody& link = AddBody("Link", PointAlong(path, static_cast<float>(count) * LinkSpacing), linkMass);
        link.SetMaxAngularVelocity(100);
        link.SetDrag(0.5f);
        link.SetAngularDrag(5);
        link.Owner().SetLayer(Layer::Named("Chain"));
        AddBall(link.Owner(), LinkRadius);
        Pin(*previous, point, link);
        previous = &link;
        // The next joint sits at this link's centre, one spacing behind the link that it will
        // hold.
        point = link.Position();
    }
    // The tail goes to 36 * 0.15 = 5.4 along the path, 0.45 past the last link, while its joint
    // stays at that link's centre.
    tail.MovePosition(PointAlong(path, (LinkCount + 3) * LinkSpacing));
    Pin(*previous, point, tail);
}

void ChainRig::Pin(RigidBody& body, Vec3 point, RigidBody& next) {
    const auto joint = body.Owner().AddComponent<ConfigurableJoint>();
    joint->SetMotions(JointMotion::Locked, JointMotion::Locked, JointMotion::Locked);
    // The anchor is worked out from the body's present pose, so the body must be in place before
    // it is pinned.
    joint->SetAnchor(body.Owner().ToLocalPoint(point));
    joint->SetConnectedBody(next);
    joints.emplace_back(joint);
}

LiftingRig::LiftingRig(float linkMass) : wheel(AddBody("Wheel", {-2, 0, 1}, 5)), rock(AddBody("Rock", {}, 40)) {
    SceneObject& peg = Scene::Instance().Create("Peg");
    peg.SetPosition({0, 0, 1.37f});
    AddDrum(peg, 0.15f);

    RigidBody& axle = AddBody("Axle", wheel.Position(), 1);
    axle.SetKinematic(true);
    wheel.Owner().AddComponent<HingeJoint>()->SetConnectedBody(axle);
    wheel.SetMaxAngularVelocity(WheelSpeed);
    // The drum is smaller by a link's radius, 0.43, so that links lying on it have their centres
    // at `WheelRadius`, where the path begins.
    AddDrum(wheel.Owner(), WheelRadius - LinkRadius);
    AddBall(rock.Owner(), 0.4f);

    const Vec3 rim = wheel.Position() + Axis::Z * WheelRadius;
    // The path rounds the peg at about 0.22 from its centre, the drum's 0.15 plus a link's 0.07.
    // Its last leg is extended downwards, which puts the rock near z = -1.69.
    Lay(wheel, {rim, {0, 0, 1.59f}, {0.16f, 0, 1.53f}, {0.22f, 0, 1.37f}, {0.22f, 0, 0}}, rock, linkMass);
}

void LiftingRig::Drive() {
    // Asks for far more spin than the cap set in the constructor, so `WheelSpeed` and not this
    // torque limits the turning.
    wheel.AddTorque({0, -50, 0}, ForceMode::VelocityChange);
}

YankedRig::YankedRig(float linkMass) : plug(AddBody("Plug", {}, 1)) {
    RigidBody& post = AddBody("Post", {}, 1);
    post.SetKinematic(true);
    AddBall(plug.Owner(), 0.25f);
    Lay(post, {Vec3(0), -Axis::Z}, plug, linkMass);
}

void YankedRig::Drive() {
    constexpr int FramesBetweenJumps = 60;
    constexpr float OutOfReach = 8;
    // Holds on the first call too, so the initial `finger` is never chased.
    if (frame++ % FramesBetweenJumps == 0) {
        finger = AngleAxis(Random::Shared().Range(0.f, 360.f), Axis::Y) * Axis::X * OutOfReach;
    }
    // The plug starts 5.4 from the post and the finger is 8 away, so the direction stays defined
    // and the pull does not let up.
    plug.SetVelocity(Normalized(finger - plug.Position()) * DragSpeed);
}
