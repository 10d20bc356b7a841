/*
 * Holds a plug's body with a physics joint, found on the object or made to suit the hole's type.
 * Connect picks the joint and Hold seats the body, closes the trigger and raises the event.
 * DisConnect undoes this and opens the trigger again after a pause.
 */
#include "game/Parts/Connectors/ConnectPoint.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Joints.h"
#include "game/Parts/Connectors/Connecter.h"
#include "game/Parts/World.h"
#include "sdk/Common/ComponentExtensions.h"

using Engine::Joint;
using Engine::Ref;

namespace {

constexpr float RestSeconds = 1;

} // namespace

void ConnectPoint::Describe(Engine::Fields<ConnectPoint>& fields) {
    fields.Add("type", &ConnectPoint::type).Add("joint", &ConnectPoint::joint);
}

void ConnectPoint::OnCreate() {
    Owner().SetTag(Tags::ConnectPoint);
}

// Rotator and Gear holes cannot make a joint, so they need one on their object. Ask this before
// Connect, which relies on getting a joint.
bool ConnectPoint::CanHold() const {
    return joint || FindFreeJoint() || (type != ConnectPointType::Rotator && type != ConnectPointType::Gear);
}

void ConnectPoint::Connect(Ref<Engine::RigidBody> body) {
    if (!joint) {
        joint = FindFreeJoint();
    }
    if (!joint) {
        CreateJoint();
    }
    Hold(body);
}

void ConnectPoint::Hold(Ref<Engine::RigidBody> body) {
    oppRb = body;
    // Seated before the event, so that listeners already find the hole connecting.
    joint->SetConnectedBody(body);
    SetOpen(false);
    OnConnected();
    onConnectAction.Raise(*this);
}

void ConnectPoint::DisConnect() {
    if (!Connecting()) {
        return;
    }
    // Emptied before OnDisConnected, which may destroy the joint.
    joint->SetConnectedBody({});
    OnDisConnected();
    onDisConnectAction.Raise();
    Zandrix::DoAfterSeconds(*this, RestSeconds, [this] { SetOpen(true); });
}

void ConnectPoint::DisConnectMyself() {
    if (!Connecting()) {
        return;
    }
    // Goes through the plug, which resets its own state and then calls DisConnect on this hole.
    if (const auto plug = joint->ConnectedBody()->GetComponent<Connecter>()) {
        plug->DisConnect();
    }
}

void ConnectPoint::CreateJoint() {
    if (type == ConnectPointType::Bump || type == ConnectPointType::Circle) {
        AddHingeJoint();
    } else if (type == ConnectPointType::Goal) {
        AddRigidSpringJoint();
    }
}

void ConnectPoint::AddHingeJoint() {
    joint = Owner().AddComponent<Engine::HingeJoint>();
    joint->SetAxis(World::TowardCamera);
}

void ConnectPoint::AddRigidSpringJoint() {
    joint = Owner().AddComponent<Engine::SpringJoint>([](Engine::SpringJoint& spring) {
        spring.SetSpring(1e10f);
        spring.SetDamper(1e8f);
        spring.SetTolerance(1e-20f);
    });
}

Ref<Joint> ConnectPoint::FindFreeJoint() const {
    const std::initializer_list<Ref<Joint>> candidates{
        GetComponent<Engine::ConfigurableJoint>(), GetComponent<Engine::SpringJoint>(),
        GetComponent<Engine::HingeJoint>(), GetComponent<Engine::FixedJoint>()};
    for (const Ref<Joint>& candidate : candidates) {
        // A joint that already has a body is holding something else and must not be taken over.
        if (candidate && !candidate->ConnectedBody()) {
            return candidate;
        }
    }
    return {};
}

void ConnectPoint::SetOpen(bool open) {
    if (const auto trigger = GetComponent<Engine::Collider>()) {
        trigger->SetEnabled(open);
    }
}
