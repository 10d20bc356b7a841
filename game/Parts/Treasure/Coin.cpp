/*
 * Knocks coins off their sticks and pays for them. A touch by a gimmick raises the coin's event at
 * once, lets it follow the stick's tip for a moment, and then throws it toward the camera. The
 * owner above the coins subscribes to those events at its start and passes the money to the stage.
 */
#include "game/Parts/Treasure/Coin.h"

#include "engine/physics/Colliders.h"
#include "engine/physics/RigidBody.h"
#include "framework/Common/SoundManager.h"
#include "framework/Common/VelmoraVibration.h"
#include "game/Common/Stages/BaseStage.h"
#include "game/Common/ThisStageManager.h"
#include "game/Parts/Characters/PositionTracker.h"
#include "game/Parts/World.h"
#include "sdk/Common/ComponentExtensions.h"

namespace {

constexpr int CoinsPerKnock = 3;

constexpr float WindUpSeconds = 0.3f;
constexpr float FlySpeed = 7;
constexpr int GreatestTorque = 360;
constexpr float CoinVolume = 0.4f;

} // namespace

void Coin::Describe(Engine::Fields<Coin>& fields) {
    fields.Add("tipTrans", &Coin::tipTrans)
        .Add("cylinderAnimator", &Coin::cylinderAnimator)
        .Add("attachedToStick", &Coin::attachedToStick);
}

void Coin::OnCreate() {
    positionTracker = GetComponent<PositionTracker>();
    // The tracker measures the offset in the play plane itself, and has to be told only the depth.
    positionTracker->Prepare(*tipTrans, World::TowardCamera * (Owner().Position().y - tipTrans->Position().y));
}

void Coin::OnTriggerEnter(Engine::Collider& other) {
    // Clearing `attachedToStick` below makes this work once per coin; a second touch during the
    // wind-up neither pays nor throws again.
    if (!attachedToStick || other.Owner().MyLayer() != Engine::Layer::Named(Layers::Gimmick)) {
        return;
    }
    attachedToStick = false;
    GetComponent<Engine::MeshCollider>()->SetTrigger(false);
    onTouchAction.Raise();
    // The coin follows the tip only during the wind-up, while the stick plays its animation.
    positionTracker->SetTracking(true);
    cylinderAnimator->Play("Bound");
    Zandrix::DoAfterSeconds(*this, WindUpSeconds, [this] { FlyOff(); });
}

void Coin::FlyOff() {
    positionTracker->SetTracking(false);
    const auto body = GetComponent<Engine::RigidBody>();
    // Freed before the push, since a constrained axis would not respond to it.
    body->SetConstraints(Engine::Constraints::None);
    // Normalizing the diagonal first keeps the launch speed at 7 instead of about 9.9.
    body->AddForce(Engine::Normalized(World::TowardCamera + World::Up) * FlySpeed, Engine::ForceMode::VelocityChange);
    body->AddTorque(Engine::Axis::X * static_cast<float>(DiceFor(*this).Range(-GreatestTorque, GreatestTorque)));

    using Velmora::SoundManager;
    SoundManager::Instance().Play(Velmora::SoundType::SE, SoundManager::AudioType::Coin, 0, CoinVolume);
    Velmora::VelmoraVibration::Instance().LightVibrate();
}

void CoinOwner::OnStart() {
    myStage = CurrentStage();
    // The search runs once, so coins added below later are not paid for.
    for (const auto& coin : GetComponentsBelow<Coin>()) {
        coin->onTouchAction.Subscribe(*this, [this] { TouchCallback(); });
    }
}

void CoinOwner::TouchCallback() {
    myStage->GetCoin(CoinsPerKnock);
}
