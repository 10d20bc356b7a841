/*
 * Runs a chest from its waiting hops to its opening. A human, a gimmick or an explosion leads to
 * one shared opening step, which pays, lifts the lid, releases the plug and ends the waiting
 * routine. The `opened` flag guards that step, so the coins are paid once however many things hit
 * the chest. Rescues are reported by the callers, after the payment.
 */
#include "game/Parts/Treasure/ChestBox.h"

#include "engine/physics/Collision.h"
#include "framework/Common/SoundManager.h"
#include "game/Common/Stages/BaseStage.h"
#include "game/Common/ThisStageManager.h"
#include "game/Effect/PutEffect.h"
#include "game/Parts/Characters/PlayerCharactor.h"
#include "game/Parts/Connectors/ConnectPoint.h"
#include "game/Parts/World.h"

using Engine::Vec3;

namespace {

constexpr Vec3 OpenLid{90, 0, 0};
constexpr float OpenSeconds = 0.2f;
constexpr float OpenVolume = 0.4f;

// The hop.
constexpr Vec3 Squashed{1.3f, 1, 0.7f};
constexpr Vec3 Stretched{0.6f, 1, 1.4f};
constexpr Vec3 Ground{0};
constexpr Vec3 Top{0, 0, 0.8f};
constexpr Vec3 Hovering{0, 0, 0.81f};
constexpr float SquashSeconds = 0.25f;
constexpr float PauseSeconds = 0.1f; ///< Before the jump, and at its top.
constexpr float FlightSeconds = 0.2f;
constexpr float StretchSeconds = 0.15f;
constexpr float StayStretchedSeconds = 0.085f;
constexpr float RelaxSeconds = 0.1f;
// Must stay above the length of a hop, or a new one would start on top of it. Squash, pause,
// flight, hover and landing take 0.25 + 0.1 + 0.2 + 0.1 + 0.2 = 0.85 seconds.
constexpr float ShortestWait = 1;
constexpr float LongestWait = 4;

} // namespace

void ChestBox::Describe(Engine::Fields<ChestBox>& fields) {
    fields.Add("model", &ChestBox::model)
        .Add("topModel", &ChestBox::topModel)
        .Add("coinEffect", &ChestBox::coinEffect)
        .Add("boxType", &ChestBox::boxType)
        .Add("playWaitingAnimation", &ChestBox::playWaitingAnimation)
        .Add("jumpSpeedCurve", &ChestBox::jumpSpeedCurve)
        .Add("landSpeedCurve", &ChestBox::landSpeedCurve)
        .Add("baseScale", &ChestBox::baseScale);
}

int ChestBox::GetCoinAmount() const {
    switch (boxType) {
    case BoxType::Gold:
        return 300;
    case BoxType::Sillver:
        return 200;
    default:
        return 100;
    }
}

void ChestBox::OnStart() {
    // A chest that was opened before its start must not begin to hop.
    if (playWaitingAnimation && !opened) {
        StartRoutine(HopNowAndThen());
    }
}

void ChestBox::OnCollisionEnter(const Engine::Collision& collision) {
    if (opened) {
        return;
    }
    if (collision.Other().GetComponent<PlayerCharactor>()) {
        OpenForHuman();
    } else if (collision.Other().MyLayer() == Engine::Layer::Named(Layers::Gimmick)) {
        // Here the chest opens without reporting a rescue, unlike the human's branch.
        DoOpening(true);
    }
}

bool ChestBox::Explode(Vec3 /*bombPos*/) {
    if (!opened) {
        DoOpening(true);
        CurrentStage()->Rescued();
    }
    // The answer is the same for a chest that was already open; only the payment and the rescue
    // are skipped.
    return true;
}

void ChestBox::OpenForHuman() {
    // Pay first: the rescue may bring up the level-clear screen, which counts the coins at once.
    DoOpening(false);
    if (const auto stage = CurrentStage(); stage->IsPlayable()) {
        stage->Rescued();
    }
    // Hands the chest over to physics, so forces can move it from now on.
    if (const auto body = GetComponent<Engine::RigidBody>()) {
        body->SetKinematic(false);
    }
}

void ChestBox::DoOpening(bool disableCollider) {
    if (opened) {
        return;
    }
    // Paying has to stay behind the check above, because `Open()` sets the flag but does not test
    // it.
    CurrentStage()->GetCoin(GetCoinAmount());
    Open();
    if (disableCollider) {
        GetComponent<Engine::Collider>()->SetEnabled(false);
        // With its collider off, a body left to physics would fall through the scenery, so it is
        // made kinematic.
        if (const auto body = GetComponent<Engine::RigidBody>()) {
            body->SetKinematic(true);
        }
    }
    // Ends the endless loop of `HopNowAndThen()`, so no further hop is started.
    StopAllRoutines();
}

void ChestBox::Open() {
    // Set here and not in `DoOpening()`, so a chest opened directly cannot be paid for later.
    opened = true;
    topModel->UpdateLocalRotation(OpenLid, OpenSeconds);
    if (!coinEffect) {
        coinEffect = PutEffect(Velmora::ObjectType::CoinEffect, Owner());
    }
    if (coinEffect) {
        coinEffect->Owner().SetParent(Owner());
        coinEffect->Owner().SetLocalPosition(Vec3{0});
        coinEffect->Play();
    }

    using Velmora::SoundManager;
    SoundManager::Instance().Play(Velmora::SoundType::SE, SoundManager::AudioType::ChestBoxOpen, 0, OpenVolume);
    DropPlug();
}

void ChestBox::DropPlug() {
    if (const auto hole = Owner().Parent()->GetComponentBelow<ConnectPoint>()) {
        // Disconnect while the hole is still active, then hide it.
        hole->DisConnectMyself();
        hole->Owner().SetActive(false);
    }
}

Engine::Routine ChestBox::HopNowAndThen() {
    // The steps are the model's own tweens, so a hop that has begun ends on the ground even if the chest opens.
    const auto takeOff = [this] {
        Jump();
        Stretch();
    };
    // Moving from the ground to the ground changes nothing: the tween serves as a pause before its
    // callback.
    const auto crouch = [this, takeOff] { model->MoveLocalPos(Ground, Ground, PauseSeconds, takeOff); };
    while (true) {
        model->ChangeScale(baseScale, baseScale * Squashed, SquashSeconds, crouch);
        co_await Engine::Seconds{DiceFor(*this).Range(ShortestWait, LongestWait)};
    }
}

void ChestBox::Jump() {
    // The steps are built last to first, each captured by value in the one before it. A reference
    // would dangle, as this method has returned long before they run.
    const auto land = [this] { model->MoveLocalPos(landSpeedCurve, Ground, FlightSeconds); };
    const auto hover = [this, land] { model->MoveLocalPos(Hovering, Hovering, PauseSeconds, land); };
    model->MoveLocalPos(jumpSpeedCurve, Top, FlightSeconds, hover);
}

// Runs beside `Jump()`, on scale instead of position. It takes 0.15 + 0.085 + 0.1 = 0.335 seconds,
// so the model is back at its resting scale before it lands.
void ChestBox::Stretch() {
    const Vec3 stretched = baseScale * Stretched;
    const auto relax = [this] { model->ChangeScale(baseScale, RelaxSeconds); };
    const auto stay = [this, stretched, relax] { model->ChangeScale(stretched, StayStretchedSeconds, relax); };
    model->ChangeScale(baseScale * Squashed, stretched, StretchSeconds, stay);
}
