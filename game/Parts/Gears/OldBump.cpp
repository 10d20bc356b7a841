/*
 * Seats a plug on a bump and builds the joints that the bump's owner asks for. Connect raises the
 * event first, whose handler may call AddJoint, and then ties the resulting joint to the plug's
 * body. JointToRotator stays outside that path and needs no plug.
 */
#include "game/Parts/Gears/OldBump.h"

#include "engine/physics/Joints.h"

using Engine::JointMotion;
using Engine::Ref;
using Engine::RigidBody;

void OldBump::Connect(Ref<RigidBody> body) {
    oppRb = body;
    onConnect.Raise(*this, body);
    // Read only after the event, since the handler may just have made or replaced it. Without a
    // joint, the body is noted in oppRb but not seated.
    if (joint) {
        joint->SetConnectedBody(body);
        OnConnected();
    }
}

void OldBump::ResistConnectAction(const Engine::Object& listener, ConnectEvent::Handler handler) {
    onConnect.Clear();
    onConnect.Subscribe(listener, std::move(handler));
}

Ref<RigidBody> OldBump::GetBody() {
    if (const auto body = GetComponent<RigidBody>()) {
        return body;
    }
    return Owner().AddComponent<RigidBody>([](RigidBody& body) {
        body.SetMass(0.01f);
        body.SetConstraints(Engine::Constraints::Planar);
        body.SetUseGravity(false);
    });
}

void OldBump::AddJoint(bool changeJointToHinge) {
    GetBody();
    if (changeJointToHinge && joint) {
        RemoveJoint();
        AddHingeJoint();
    } else {
        joint = AddLimitedJoint();
    }
}

void OldBump::JointToRotator(Ref<RigidBody> rotatorBody) {
    GetBody();
    // Not kept in joint, so a later Connect can't move it from the wheel to a plug.
    AddLimitedJoint()->SetConnectedBody(rotatorBody);
}

void OldBump::SetSliding(bool sliding) {
    // A hinge fails this cast and is left as it is.
    if (const auto configurable = joint.As<Engine::ConfigurableJoint>()) {
        const JointMotion motion = sliding ? JointMotion::Free : JointMotion::Locked;
        configurable->SetMotion(Engine::Direction::X, motion);
        configurable->SetMotion(Engine::Direction::Z, motion);
    }
}

Ref<Engine::Joint> OldBump::AddLimitedJoint() {
    return Owner().AddComponent<Engine::ConfigurableJoint>([](Engine::ConfigurableJoint& added) {
        added.SetMotions(JointMotion::Limited, JointMotion::Locked, JointMotion::Limited);
    });
}
