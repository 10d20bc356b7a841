/*
 * Steadies a part while a plug sits in one of its bumps, and screws it down once a bar is bridged.
 * Connecting a bump makes the body kinematic; Fix lifts that hold and drives the screw in;
 * disconnecting undoes both. The angle methods measure and set where a bump lies around the part.
 */
#include "game/Parts/Gears/BumpOwner.h"

#include "framework/Common/VelmoraMath.h"
#include "game/Effect/PutEffect.h"
#include "game/Parts/Connectors/Connecter.h"
#include "game/Parts/Gears/Screw.h"
#include "game/Parts/Interfaces.h"
#include "game/Parts/World.h"

using Engine::Ref;
using Engine::Vec3;

namespace {

constexpr float ScrewSeconds = 0.3f;
constexpr Vec3 ScrewPosition{0, 0.1f, 0};

} // namespace

void BumpOwner::Describe(Engine::Fields<BumpOwner>& fields) {
    fields.Add("Fixing", &BumpOwner::fixing).Add("holePoint", &BumpOwner::holePoint);
}

// Gives null for a hole without a parent, so the result must be checked before use.
Ref<BumpOwner> BumpOwner::Of(const ConnectPoint& hole) {
    const auto parent = hole.Owner().Parent();
    return parent ? parent->GetComponent<BumpOwner>() : nullptr;
}

void BumpOwner::OnCreate() {
    for (const auto& hole : GetComponentsBelow<ConnectPoint>()) {
        // Holes of other types below the part are left out, as a plug in them must not freeze it.
        if (hole->MyType() == ConnectPointType::Bump) {
            hole->onConnectAction.Subscribe(*this, [this](ConnectPoint&) { OnConnectCallback(); });
            hole->onDisConnectAction.Subscribe(*this, [this] { OnDisConnectCallback(); });
        }
    }
}

void BumpOwner::OnDisConnectCallback() {
    HoldStill(false);
    OnDisConnectIfAnotherRing();
}

void BumpOwner::HoldStill(bool still) {
    // Acts only while the part's own hole is connected; otherwise the body keeps whatever
    // kinematic state it has.
    if (holePoint && holePoint->Connecting()) {
        GetComponent<Engine::RigidBody>()->SetKinematic(still);
    }
}

void BumpOwner::Fix() {
    // The hold ends for every part, but only those tagged PlayableObj go on to be screwed down.
    HoldStill(false);
    if (!Owner().HasTag(Tags::PlayableObj)) {
        return;
    }
    // Release only deactivates the screw, so a later Fix wakes the same one instead of putting
    // another.
    if (screw) {
        screw->Owner().SetActive(true);
    } else if (const auto model = PutModel(Velmora::ObjectType::ScrewModel, Owner())) {
        model->SetLocalPosition(ScrewPosition);
        screw = model->GetComponent<Screw>();
    }
    if (screw) {
        screw->Fix(ScrewSeconds);
    }
    if (const auto movable = GetComponent<MovableObj>()) {
        movable->Fix();
    }
}

void BumpOwner::OnDisConnectIfAnotherRing() {
    if (!screw) {
        return;
    }
    // The callback has its own copy of the reference, so it does not reach back into this
    // component.
    screw->Release(ScrewSeconds, [screw = screw] { screw->Owner().SetActive(false); });
    if (const auto movable = GetComponent<MovableObj>()) {
        movable->ReleaseFix();
    }
}

float BumpOwner::GetDegOfBump(const ConnectPoint& bump) const {
    return Velmora::VelmoraMath::VecToDeg(bump.Owner().Position() - Owner().Position());
}

void BumpOwner::FitBumpPosition(Connecter& plug, ConnectPoint& hole, float angle) const {
    const Ref<Engine::Joint> joint = hole.ConnectedJoint();
    const Ref<Engine::RigidBody> held = joint ? joint->ConnectedBody() : nullptr;
    if (joint) {
        // The joint lets go of its body while hole and plug are moved, and takes it back at the
        // end. Left attached, the body could be dragged by the sudden jump.
        joint->SetConnectedBody({});
    }

    Engine::SceneObject& bump = hole.Owner();
    const float turn = glm::radians(Owner().EulerAngles().y + angle);
    const float radius = glm::length(World::Flat(bump.Position() - Owner().Position()));
    // Keeps the bump's flat distance from the centre and its local height. With a radius of 2, no
    // yaw and an angle of 90, it lands at x 0, z 2.
    bump.SetLocalPosition({radius * std::cos(turn), bump.LocalPosition().y, radius * std::sin(turn)});
    plug.Owner().SetPosition(World::AtDepth(bump.Position(), plug.Owner().Position().y));

    if (joint) {
        joint->SetConnectedBody(held);
    }
}
