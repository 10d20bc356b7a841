/*
 * Wears a pinata down hit by hit until it bursts. A coloured ball swings it and takes one health;
 * the new health then decides the spill, the milestones and the squash. At zero the explosion
 * hides the model, stops the ball maker and pays a random prize at once, while the rescue follows
 * a second later.
 */
#include "game/Parts/Treasure/Pinata.h"

#include "engine/core/Log.h"
#include "engine/core/scene/Scene.h"
#include "engine/physics/Collision.h"
#include "framework/Common/VelmoraVibration.h"
#include "game/Common/Environment/ShakeCamera.h"
#include "game/Common/Stages/BaseStage.h"
#include "game/Common/ThisStageManager.h"
#include "game/Parts/Characters/PlayerCharactor.h"
#include "game/Parts/Machines/BallMaker.h"
#include "game/Parts/World.h"
#include "sdk/Common/ComponentExtensions.h"

using Engine::Vec3;
using Velmora::VelmoraVibration;

namespace {

constexpr float SwingSpeed = 2;
/// Below this share of its health it leaks at every hit.
constexpr float LeakRate = 0.4f;
constexpr int LeakedCoins = 4;
constexpr int SpiltCoins = 1;
constexpr int SpiltConfetti = 2;
constexpr float SquashSeconds = 0.2f;

/// The health at which each crack shows.
constexpr std::array CrackHelths{20, 40, 25, 10};

/// At this health the ball maker changes to this rhythm.
struct Pace {
    // Compared for equality with the health after a hit.
    int helth;
    float duration;
};
constexpr std::array Paces{Pace{30, 0.22f}, Pace{15, 0.16f}};

constexpr float ShakeSize = 0.25f;
constexpr float ShakeSeconds = 0.3f;
constexpr float RescueSeconds = 1;
constexpr int CoinsAllRound = 80;
constexpr int CoinsToFront = 30;
constexpr int LeastPrize = 200;
constexpr int PrizeLimit = 300;

} // namespace

void Pinata::Describe(Engine::Fields<Pinata>& fields) {
    fields.Add("helth", &Pinata::helth)
        .Add("damegeList", &Pinata::damegeList)
        .Add("explodeEffect", &Pinata::explodeEffect)
        .Add("coinEffect", &Pinata::coinEffect)
        .Add("explodeCoinEffect", &Pinata::explodeCoinEffect)
        .Add("explodeCoinEffectToFront", &Pinata::explodeCoinEffectToFront)
        .Add("confettiEffect", &Pinata::confettiEffect)
        .Add("model", &Pinata::model)
        .Add("ballMaker", &Pinata::ballMaker);
}

float Pinata::HelthRate() const {
    // Health set above 40 still counts as whole: 50 gives 1, not 1.25.
    return Engine::Clamp01(static_cast<float>(helth) / FullHelth);
}

void Pinata::OnCollisionEnter(const Engine::Collision& collision) {
    Engine::Log::Info("coll:{}", collision.Other().Name());
    // Other things that bump into it neither swing nor hurt it.
    if (collision.Other().GetComponent<ColorBall>()) {
        OnTouch(collision);
        Damage();
    }
}

void Pinata::OnTouch(const Engine::Collision& collision) {
    const Vec3 away = Engine::Normalized(World::Flat(Owner().Position() - collision.contacts.front().point));
    // Flattened into the play plane first, so the blow gives no push in depth.
    myRb->AddForce(away * SwingSpeed, Engine::ForceMode::VelocityChange);
}

void Pinata::Damage() {
    // Keeps health from going below zero, and the explosion from being repeated by late hits.
    if (helth == 0) {
        return;
    }
    // Lowered first, so everything below sees the health after the hit: the first hit on a whole
    // pinata works with 39.
    --helth;
    Spill();
    PassMilestone();
    if (helth == 0) {
        Explode();
    } else {
        Squash();
    }
}

void Pinata::Spill() {
    // With 40 as full health, hits that leave 15 or less spill four coins each. Above that only
    // even values spill: 38 gives one coin and two confetti, 37 nothing.
    if (HelthRate() < LeakRate) {
        VelmoraVibration::Instance().LightVibrate();
        coinEffect->Emit(LeakedCoins);
    } else if (helth % 2 == 0) {
        VelmoraVibration::Instance().LightVibrate();
        coinEffect->Emit(SpiltCoins);
        confettiEffect->Emit(SpiltConfetti);
    }
}

void Pinata::PassMilestone() {
    // Health falls by one at a time, so no milestone below the starting health is jumped over.
    for (const Pace& pace : Paces) {
        if (pace.helth == helth) {
            ballMaker->ChangeFireSpeed(pace.duration);
        }
    }
    for (std::size_t crack = 0; crack < CrackHelths.size(); ++crack) {
        if (CrackHelths[crack] == helth) {
            // The index links the two lists, so `damegeList` must be in the order of
            // `CrackHelths`; `at()` throws if it is too short.
            damegeList.at(crack)->SetEnabled(true);
        }
    }
}

void Pinata::Squash() {
    const float rate = HelthRate();
    // The weaker it is, the more it gives.
    const float swell = rate < 0.25f ? 1.7f : rate < 0.55f ? 1.45f : 1.3f;
    model->ChangeScale(Vec3{1}, Vec3{swell, 1, swell}, SquashSeconds);
}

void Pinata::Explode() {
    explodeEffect->Play();
    ShakeCamera(ShakeSize, ShakeSeconds);
    VelmoraVibration::Instance().SuccessVibrate();
    Hide();
    // The delay leaves time for the burst to be seen, and the prize below is paid before the
    // rescue.
    Zandrix::DoAfterSeconds(*this, RescueSeconds, [] { CurrentStage()->Rescued(); });

    explodeCoinEffect->Emit(CoinsAllRound);
    // Clears any turn the effect has taken on, so the burst goes the same way each time.
    explodeCoinEffectToFront->Owner().SetRotation(Engine::NoRotation);
    explodeCoinEffectToFront->Emit(CoinsToFront);
    if (const auto human = Engine::Scene::Instance().FindComponent<PlayerCharactor>()) {
        human->PlayDance();
    }
    CurrentStage()->GetCoin(DiceFor(*this).Range(LeastPrize, PrizeLimit));
}

void Pinata::Hide() {
    model->Owner().SetActive(false);
    GetComponent<Engine::Collider>()->SetEnabled(false);
    ballMaker->Stop();
}
