/*
 * Ties a helmet and its hook to a character in one of two ways: a joint that holds the body, or a
 * tracker that follows the head while the hook is kinematic. Prepare() sets the body and the
 * callbacks, and its longer form also the head, without which OnStart() leaves the shell where it
 * is. UpdateTrackingType() switches between the two ways, and Unfasten() ends both and sends the
 * helmet flying. Without `charaJointer`, switching and unfastening do nothing.
 */
#include "game/Parts/Characters/Helmet.h"

#include "game/Common/Stages/BaseStage.h"
#include "game/Parts/Characters/PositionTracker.h"
#include "game/Parts/World.h"

using Engine::ForceMode;
using Engine::SceneObject;
using Engine::Vec3;

namespace {

constexpr float FlySpeed = 4;
constexpr float FlyingMass = 1.5f;

} // namespace

void Helmet::Describe(Engine::Fields<Helmet>& fields) {
    fields.Add("charaJointer", &Helmet::charaJointer).Add("shell", &Helmet::shell).Add("diffRate", &Helmet::diffRate);
}

void Helmet::OnStart() {
    const Engine::Ref<SceneObject> head = HeadTrans();
    if (!shell || !head || !charaJointer) {
        return;
    }
    shell->SetParent(head);
    shell->SetLocalPose(Vec3{0}, Engine::NoRotation, Vec3{1});
    // The shell takes the place of the head's own hat.
    if (const auto hat = head->FindChild("Hat")) {
        hat->SetActive(false);
    }
}

void Helmet::Prepare(SceneObject& character, CatchCallback onCatch, ReleaseCallback onRelease) {
    targetRb = character.GetComponent<Engine::RigidBody>();
    const auto hook = GetComponentBelow<ConnectPoint>();
    hook->onConnectAction.Subscribe(character, std::move(onCatch));
    hook->onDisConnectAction.Subscribe(character, std::move(onRelease));
}

void Helmet::Prepare(SceneObject& character, SceneObject& head, CatchCallback onCatch, ReleaseCallback onRelease) {
    Tracker().Prepare(head);
    Prepare(character, std::move(onCatch), std::move(onRelease));
}

Engine::Ref<SceneObject> Helmet::HeadTrans() const {
    return Tracker().Target();
}

bool Helmet::IsConnecting() const {
    return charaJointer && charaJointer->GetComponent<ConnectPoint>()->Connecting();
}

void Helmet::Release() {
    if (charaJointer) {
        charaJointer->SetConnectedBody({});
    }
}

void Helmet::ReJoint() {
    // A riding hook that held the body would chase the head, and push it ahead of itself for ever.
    if (charaJointer && !IsPositionTracking()) {
        charaJointer->SetConnectedBody(targetRb);
    }
}

void Helmet::UpdateTrackingType(TrackingType type) {
    // The new type is stored here, before ReJoint() checks the tracking. Without a joint it is not
    // stored at all.
    if (!charaJointer || std::exchange(currentTrackingType, type) == type) {
        return;
    }
    Engine::RigidBody& hook = HookBody();
    if (type == TrackingType::Joint) {
        ReJoint();
    } else {
        Release();
        // With the hook at height 2 and `diffRate` 0.5 the object goes to 1.5. The hook's position
        // has to be read here, before its local position is reset below.
        Owner().SetPosition(hook.Position() - World::Up * diffRate);
        hook.SetVelocity(Vec3{0});
        hook.SetAngularVelocity(Vec3{0});
        hook.Owner().SetLocalPosition(World::Up * diffRate);
    }
    hook.SetKinematic(IsPositionTracking());
    Tracker().SetTracking(IsPositionTracking());
}

void Helmet::Unfasten() {
    if (!charaJointer) {
        return;
    }
    Release();
    Tracker().SetTracking(false);

    Engine::Random& random = DiceFor(*this);
    Engine::RigidBody& hook = HookBody();
    if (shell) {
        // The shell leaves the head and flies along with the hook.
        shell->SetParent(hook.Owner());
    }
    hook.SetConstraints(Engine::Constraints::None);
    // A kinematic body does not answer to forces, so this has to come before the push and the
    // spin.
    hook.SetKinematic(false);
    hook.SetUseGravity(true);
    hook.SetMass(FlyingMass);
    // VelocityChange leaves the mass out, so the push adds a speed of 4 whatever `FlyingMass` is.
    hook.AddForce(World::Up * FlySpeed, ForceMode::VelocityChange);
    hook.AddTorque(Vec3{random.Range(-20, 20), random.Range(-20, 20), random.Range(-40, 40)},
                   ForceMode::VelocityChange);
    Engine::Destroy(charaJointer);
}

PositionTracker& Helmet::Tracker() const {
    return *GetComponent<PositionTracker>();
}
