/*
 * Decides when a boulder may move. Losing its plug makes it fall; a drag holds a resting rock
 * kinematic and frees it a few frames after it ends; a blast swaps the model for fragments. The
 * flag isHeldForDrag and the handle freeing record how far a drag hold has got, and LetGoOfDrag
 * clears both when a hole takes over.
 */
#include "game/Parts/Rocks/Rock.h"

#include "game/Common/Environment/ShakeCamera.h"
#include "game/Common/Stages/BaseStage.h"
#include "game/Common/ThisStageManager.h"
#include "game/Effect/PutEffect.h"
#include "game/Parts/Rocks/Weight.h"
#include "game/Parts/World.h"
#include "sdk/Common/ComponentExtensions.h"

#include <utility>

using Engine::ForceMode;
using Engine::RigidBody;
using Engine::Vec3;

namespace {

constexpr float FallingMass = 40;
constexpr float FallingDrag = 0.6f;
/// Heights of the rock's centre above the floor.
constexpr float LongFall = 1.4f;
constexpr float Resting = 0.63f;

constexpr int DebrisCount = 15;
constexpr float DebrisDepth = 0.4f;
constexpr int FramesHeldAfterDrag = 5;

constexpr float FragmentSeconds = 2;
constexpr float BurstSpeed = 20;
constexpr float BurstRadius = 2;
constexpr float BurstLift = 0.5f;
constexpr int BurstSpin = 30;

} // namespace

void Rock::OnCreate() {
    myRb = GetComponent<RigidBody>();
    mycp = Owner().Parent()->GetComponentBelow<ConnectPoint>();
    if (mycp) {
        mycp->onDisConnectAction.Subscribe(*this, [this] {
            LetGoOfDrag();
            mycp->RemoveJoint();
            EnableGravity(FallingMass);
        });
    }
}

void Rock::OnStart() {
    // The stage is looked up a frame late, which gives it until then to be in place.
    Zandrix::DoAfterFrames(*this, 1, [this] {
        CurrentStage()->onHangAction.Subscribe(*this, [this] { OnHang(); });
        CurrentStage()->onReleaseAction.Subscribe(*this, [this] { OnRelease(); });
    });
}

void Rock::EnableGravity(float mass, std::function<void()> onFinish) {
    myRb->SetUseGravity(true);
    myRb->SetKinematic(false);
    myRb->SetMass(mass);
    myRb->SetDrag(FallingDrag);
    // An empty distance compares as less than any number, so it starts no watch, just like a
    // height of 1.4 or less. In both cases onFinish is never called.
    if (World::FloorDistance(myRb->Position()) > LongFall) {
        StartRoutine(WatchLanding(std::move(onFinish)));
    }
}

// The callback is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the first wait.
Engine::Routine Rock::WatchLanding(std::function<void()> onFinish) {
    while (!IsOnFloor()) {
        co_await Engine::NextFrame{};
    }
    if (onFinish) {
        onFinish();
    }
    ShakeCamera(0.15f, 0.125f);
    PlayPooledEffect(Velmora::ObjectType::BrokenFloorEffect, {myRb->Position().x, DebrisDepth, World::FloorTop},
                     DebrisCount);
}

bool Rock::IsOnFloor() const {
    const auto distance = World::FloorDistance(myRb->Position());
    // An empty distance counts as not on the floor, so WatchLanding goes on waiting and OnHang
    // leaves the rock alone.
    return distance && *distance < Resting;
}

void Rock::OnHang() {
    // A grab before the last one has let go of the rock holds on to it.
    if (freeing) {
        // The pending release has not run yet, so calling it off and setting the flag again is
        // enough to carry the hold over.
        freeing.Stop();
        isHeldForDrag = true;
        return;
    }
    // One that something else holds still is left to it.
    if (IsOnFloor() && !myRb->IsKinematic()) {
        myRb->SetKinematic(true);
        isHeldForDrag = true;
    }
}

// Both have to go: the flag would make the next OnRelease schedule a release, and a pending handle
// would still carry one out.
void Rock::LetGoOfDrag() {
    isHeldForDrag = false;
    freeing.Stop();
}

void Rock::OnRelease() {
    // Only a rock that a drag held is freed; one kept kinematic by its hole stays as it is.
    if (std::exchange(isHeldForDrag, false)) {
        freeing = Zandrix::DoAfterFrames(*this, FramesHeldAfterDrag, [this] { myRb->SetKinematic(false); });
    }
}

bool Rock::Explode(Vec3 /*bombPos*/) {
    PlayEffect();
    ShakeCamera(0.1f, 0.2f);
    Owner().Children().at(0)->SetActive(false);
    // The model vanishes at once, but the rock's own object stays active for 2 more seconds.
    Zandrix::DoAfterSeconds(*this, FragmentSeconds, [this] { Owner().SetActive(false); });

    const auto parent = Owner().Parent();
    if (const auto hole = parent->GetComponentBelow<ConnectPoint>()) {
        // The plug is let go before the hole is switched off.
        hole->DisConnectMyself();
        hole->Owner().SetActive(false);
    }
    if (const auto weight = parent->GetComponent<Weight>()) {
        weight->OnRemove();
    }
    return true;
}

void Rock::PlayEffect() {
    // Fragments are optional; without them the rest of the burst goes ahead.
    if (!rockFragmentsParent) {
        return;
    }
    // Captured by reference, so that successive draws advance the same dice and not a copy.
    const auto spin = [&dice = DiceFor(*this)] { return dice.Range(-BurstSpin, BurstSpin); };
    for (const auto& fragment : rockFragmentsParent->Children()) {
        fragment->SetActive(true);
        auto body = fragment->GetComponent<RigidBody>();
        // A fragment that already has a body keeps it, so a repeated burst adds no second one.
        if (!body) {
            body = fragment->AddComponent<RigidBody>();
        }
        // As a velocity change, the push does not depend on the mass of the fragment.
        body->AddExplosionForce(BurstSpeed, Owner().Position(), BurstRadius, BurstLift, ForceMode::VelocityChange);
        body->AddTorque(Vec3{spin(), spin(), spin()}, ForceMode::VelocityChange);
    }
}

void RockModel::UpdateSkin() {
    PutModel(Velmora::ObjectType::RockModel, Owner());
}
