/*
 * Lets a chain's claw tip grip either a hole or the ring tip of another chain. A ring grip starts
 * from a collision seen by either side, glides the hand to the ring with both colliders out of
 * play, and ends in a joint and the connect events of both tips. Letting go destroys the joint at
 * once, and a timer later makes both solid and disconnects the ring. `oppChainTip` carries the
 * ring through these steps, so it is set before the colliders are switched off and cleared after
 * they are back on.
 */
#include "game/Parts/Chains/ArmHandOfChainTip.h"

#include "engine/physics/Collision.h"
#include "engine/physics/Joints.h"
#include "game/Common/Player.h"
#include "game/Common/ThisGameManager.h"
#include "game/Parts/Chains/ArmHand.h"
#include "game/Parts/World.h"
#include "sdk/Common/ComponentExtensions.h"

using Engine::Collider;
using Engine::Ref;

namespace {

constexpr float RingSwingDegrees = 45;
/// Time for the hand to be pulled clear of the ring.
constexpr float LetGoSeconds = 0.6f;

} // namespace

void ArmHandOfChainTip::Describe(Engine::Fields<ArmHandOfChainTip>& fields) {
    fields.Include<ChainTip>()
        .Add("armHand", &ArmHandOfChainTip::armHand)
        .Add("connectOnCreate", &ArmHandOfChainTip::connectOnCreate);
}

void ArmHandOfChainTip::OnCreate() {
    ChainTip::OnCreate();
    ResistAction(
        *this, [this](auto&, auto) { armHand->Close(); }, [this] { armHand->Open(); });
    onDisConnectAction.Subscribe(*this, [this] { OnDisConnectCallback(); });
    tipType = TipType::Arm;
}

void ArmHandOfChainTip::PlayConnection(ConnectPoint& hole) {
    // The flag is cleared as it is read, so only the first connection holds the hole's body still.
    // OnConnected() or a cancelled glide frees it again.
    if (std::exchange(connectOnCreate, false)) {
        waitingBody = hole.GetComponent<Engine::RigidBody>();
        if (waitingBody) {
            waitingBody->SetKinematic(true);
        }
    }
    ChainTip::PlayConnection(hole);
}

void ArmHandOfChainTip::OnConnected() {
    ChainTip::OnConnected();
    FreeFirstHole();
}

void ArmHandOfChainTip::FreeFirstHole() {
    if (const auto body = std::exchange(waitingBody, {})) {
        body->SetKinematic(false);
    }
}

void ArmHandOfChainTip::OnCollisionEnter(const Engine::Collision& collision) {
    const auto ring = collision.Other().GetComponent<ChainTip>();
    // IsCarried() holds for the tip that the player drags, so this serves a hand dragged to a
    // ring; ChainTip::OnCollisionEnter() serves the reverse.
    if (ring && ring->MyTipType() == TipType::Circle && !ring->IsConnected() && IsCarried()) {
        PlayConnectionToChainTip(*ring);
    }
}

void ArmHandOfChainTip::PlayConnectionToChainTip(ChainTip& ring) {
    oppChainTip = ring;
    SetSolid(false);
    StartGlide(MoveToCircle(ring));
}

Engine::Routine ArmHandOfChainTip::MoveToCircle(Ref<ChainTip> ring) {
    co_await GlideTo(ring->Owner());
    ConnectToChainTip(*ring);
}

void ArmHandOfChainTip::ConnectToChainTip(ChainTip& ring) {
    if (!joint) {
        joint = Owner().AddComponent<Engine::ConfigurableJoint>([](Engine::ConfigurableJoint& grip) {
            using enum Engine::JointMotion;
            grip.SetAxis(World::TowardCamera);
            grip.SetMotions(Limited, Locked, Limited);
            grip.SetAngularMotions(Locked, Limited, Locked);
            grip.SetAngularLimit(RingSwingDegrees);
        });
    }
    joint->SetConnectedBody(ring.MyRb());
    ThisGameManager::GetInstance().MyPlayer().OnEndTouch();
    // The flag is set before the events are raised, so that their listeners already see the ring
    // as connected.
    ring.isConnected = true;
    onConnectAction.Raise(*this, {});
    ring.onConnectAction.Raise(ring, {});
    OnConnected();
}

void ArmHandOfChainTip::OnGlideCancelled() {
    FreeFirstHole();
    // A release that is already waiting does the job; a second timer would only run it again.
    if (oppChainTip && !lettingGo.IsRunning()) {
        LetGoOfRing();
    }
}

void ArmHandOfChainTip::OnDisConnectCallback() {
    // The joint is made only for a ring, so leaving a hole does nothing here.
    if (joint) {
        Engine::Destroy(joint);
        LetGoOfRing();
    }
}

void ArmHandOfChainTip::LetGoOfRing() {
    lettingGo = Zandrix::DoAfterSeconds(*this, LetGoSeconds, [this] {
        SetSolid(true);
        if (const auto ring = std::exchange(oppChainTip, {})) {
            ring->DisConnect();
        }
    });
}

void ArmHandOfChainTip::SetSolid(bool solid) {
    GetComponent<Collider>()->SetTrigger(!solid);
    if (oppChainTip) {
        oppChainTip->GetComponent<Collider>()->SetEnabled(solid);
    }
}
