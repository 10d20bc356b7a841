/*
 * Poses an elastic tube between a fixed head and a movable hand, and sets its spring by what the
 * hand is doing. OnHang softens the spring and notes where the drag began, and OnRelease picks the
 * pull by whether a hole is held. Each update derives the animation, the aim, the collider and the
 * brake from the current positions, so they follow the hand whether the player or the spring moves
 * it.
 */
#include "game/Parts/Launchers/TubeArm.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "framework/Common/VelmoraVibration.h"
#include "game/Parts/World.h"

using Engine::Clamp01;
using Engine::Vec3;
using Velmora::VelmoraVibration;

namespace {

// Softer than EmptySpring and the default attractiveForce, so the tube yields most while it is
// held.
constexpr float HeldSpring = 30;
constexpr float HeldDamper = 1;
constexpr float EmptySpring = 70;
constexpr float ReleasedDamper = 5;

/// The share of the turn toward the hand that is made, per second.
constexpr float AimSpeed = 25;

// A share of maxDistance: at 10, the brake works when the tube is shorter than 1.
constexpr float BrakeStretch = 0.1f;
constexpr float BrakeSpeed = 0.2f;
constexpr float BrakeFactor = 0.2f;

using Band = StretchPulses::Band;
/// By how far it has been pulled.
constexpr std::array Bands{
    Band{0.2f, 4, &VelmoraVibration::SelectingVibrate},
    Band{0.4f, 5, &VelmoraVibration::LightVibrate},
    Band{0.6f, 8, &VelmoraVibration::LightVibrate},
    Band{0.9f, 10, &VelmoraVibration::MediumVibrate},
};

} // namespace

void TubeArm::Describe(Engine::Fields<TubeArm>& fields) {
    fields.Include<Connecter>()
        .Add("headTrans", &TubeArm::headTrans)
        .Add("tubeHeadTrans", &TubeArm::tubeHeadTrans)
        .Add("armTipTrans", &TubeArm::armTipTrans)
        .Add("tubeColliderTrans", &TubeArm::tubeColliderTrans)
        .Add("tubeAnimator", &TubeArm::tubeAnimator)
        .Add("armHand", &TubeArm::armHand)
        .Add("attractiveForce", &TubeArm::attractiveForce)
        .Add("maxDistance", &TubeArm::maxDistance)
        .Add("maxTubeDistanceRate", &TubeArm::maxTubeDistanceRate)
        .Add("withLimitVelocity", &TubeArm::withLimitVelocity);
}

void TubeArm::OnCreate() {
    // This override hides the base version, so the connecter's own setup has to be called by hand.
    Connecter::OnCreate();
    Owner().SetTag(Tags::PlayableObj);
    tubeAnimator->SetSpeed(0);
    springJoint = GetComponent<Engine::SpringJoint>();
}

void TubeArm::OnHang() {
    springJoint->SetSpring(HeldSpring);
    springJoint->SetDamper(HeldDamper);
    armHand->Open();
    hanging = true;
    hangPos = armTipTrans->Position();
    diffHangDistance = Length();
}

void TubeArm::OnRelease() {
    if (IsConnected()) {
        armHand->Close();
    } else {
        armHand->Open();
    }
    springJoint->SetSpring(IsConnected() ? attractiveForce : EmptySpring);
    springJoint->SetDamper(ReleasedDamper);
    hanging = false;
}

void TubeArm::OnConnected() {
    Connecter::OnConnected();
    armHand->Close();
    if (const auto collider = CurrentConnectPoint()->GetComponent<Engine::Collider>()) {
        collider->SetEnabled(true);
    }
    // Ends the pulses at once, without waiting for OnRelease, which still has to set the spring
    // for the load.
    hanging = false;
}

void TubeArm::OnUpdate() {
    // With the defaults, a length of 5 gives 0.5, while a length of 8 gives 0.8 and is held at
    // 0.57.
    const float stretch = std::min(Clamp01(Length() / maxDistance), maxTubeDistanceRate);
    tubeAnimator->Play("start", stretch);
    // Comes before StretchCollider, which copies the direction that is set here.
    Aim();
    if (tubeColliderTrans) {
        StretchCollider();
    }
    if (withLimitVelocity && stretch < BrakeStretch && IsConnected()) {
        Brake();
    }
    if (hanging) {
        pulses.Update(Bands, Pull());
    }
}

float TubeArm::Length() const {
    return glm::distance(armTipTrans->Position(), headTrans->Position());
}

void TubeArm::Aim() {
    const Vec3 along = Engine::Normalized(Owner().Position() - headTrans->Position());
    for (Engine::SceneObject* end : {&Owner(), tubeHeadTrans.Get()}) {
        // Closes a part of the gap in each frame, so the turn eases out: a frame of 0.02 s covers
        // 25 * 0.02 = half of what is left.
        end->SetForward(Engine::Lerp(end->Forward(), along, AimSpeed * Engine::Time::Delta()));
    }
}

void TubeArm::StretchCollider() {
    const Vec3 scale = tubeColliderTrans->LocalScale();
    tubeColliderTrans->SetPosition((armTipTrans->Position() + headTrans->Position()) / 2.f);
    // Length is in world units but goes into a local scale, so the collider's parents must be
    // unscaled.
    tubeColliderTrans->SetLocalScale({scale.x, scale.y, Length()});
    tubeColliderTrans->SetForward(tubeHeadTrans->Forward());
}

void TubeArm::Brake() {
    if (const auto body = MyRb(); glm::length(body->Velocity()) > BrakeSpeed) {
        // Repeats in each frame until the load is slow enough: a speed of 4 falls to 0.8, then to
        // 0.16, and is then left alone.
        body->SetVelocity(body->Velocity() * BrakeFactor);
    }
}

float TubeArm::Pull() const {
    const float moved = glm::distance(armTipTrans->Position(), hangPos);
    // Grabbed at length 2 of 10 and moved by 4, this gives 4 / 8 = 0.5, and 0.5 / 0.57 is about
    // 0.88. It can pass 1, and from 0.9 up no band matches, so the pulses cease. The length at the
    // grab must be below maxDistance.
    return Clamp01(moved / (maxDistance - diffHangDistance)) / maxTubeDistanceRate;
}
