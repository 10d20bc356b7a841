/*
 * Makes pegs bounce bodies away, pay for touches and finally break. A collision kicks the body,
 * then plays the pop, the coin, the flash and the sound, raises the touch event and takes one from
 * the health. The manager above the pegs listens to that event and pays the stage's coins, so the
 * last touch is paid before the peg breaks.
 */
#include "game/Parts/Treasure/Peg.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collision.h"
#include "engine/render/Renderer.h"
#include "framework/Common/SoundManager.h"
#include "framework/Common/VelmoraVibration.h"
#include "game/Common/Stages/BaseStage.h"
#include "game/Common/ThisStageManager.h"
#include "game/Effect/PutEffect.h"
#include "game/Parts/World.h"
#include "sdk/Common/ComponentExtensions.h"

using Engine::Normalized;
using Engine::Vec3;

namespace {

constexpr int CoinsPerTouch = 2;

constexpr float UpwardBias = 0.2f;
constexpr float SoftestKick = 0.4f;
constexpr float HardestKick = 0.9f;

constexpr Vec3 HeadScale{1.4586f};
constexpr float PopFactor = 1.5f;
constexpr float PopSeconds = 0.1f;
constexpr float FlashSeconds = 0.08f;
constexpr float CoinVolume = 0.4f;
constexpr int Shards = 15;

} // namespace

void Peg::Describe(Engine::Fields<Peg>& fields) {
    fields.Add("helth", &Peg::helth)
        .Add("head", &Peg::head)
        .Add("normalColor", &Peg::normalColor)
        .Add("touchColor", &Peg::touchColor);
}

void Peg::OnCollisionEnter(const Engine::Collision& collision) {
    // A collider without a rigid body has nothing to push, and does not wear the peg either.
    if (!collision.body) {
        return;
    }
    const Vec3 outward = Normalized(World::Flat(collision.contacts.front().point - Owner().Position()));
    const float kick = DiceFor(*this).Range(SoftestKick, HardestKick);
    // The bias turns the kick without adding speed. For a hit straight from the side, (1, 0.2)
    // becomes about (0.98, 0.20), still times a kick of 0.4 to 0.9.
    collision.body->AddForce(Normalized(outward + World::Up * UpwardBias) * kick, Engine::ForceMode::VelocityChange);
    OnTouch();
}

void Peg::OnTouch() {
    head->ChangeScale(HeadScale, HeadScale * PopFactor, PopSeconds);
    TossCoin();
    // A quick second touch restarts the flash, so the earlier one cannot switch the colour back
    // too soon.
    Velmora::Restart(*this, cor, Flash());
    Velmora::VelmoraVibration::Instance().LightVibrate();
    onTouchAction.Raise();
    using Velmora::SoundManager;
    SoundManager::Instance().Play(Velmora::SoundType::SE, SoundManager::AudioType::Coin, 0, CoinVolume);
    if (--helth == 0) {
        Break();
    }
}

void Peg::Break() {
    if (const auto shards = PutEffect(Velmora::ObjectType::PegBreakEffect, Owner())) {
        shards->Emit(Shards);
    }
    // The touch that breaks the peg has just started a pop on the head.
    head->StopAllTweens();
    Owner().ChildrenView().front()->SetActive(false);
    GetComponent<Engine::Collider>()->SetEnabled(false);
}

void Peg::TossCoin() {
    // Placed under the peg's parent, so the coin does not hang on the peg that it came from.
    const auto effect = PutEffect(Velmora::ObjectType::CoinEffect, Owner().Parent());
    if (!effect) {
        return;
    }
    // Has to come before the wait below: an effect that has no particles yet would count as
    // finished and be destroyed.
    effect->PlayEffect(Owner().Position() + World::TowardCamera, 1);
    // A board of pegs makes hundreds of these.
    Zandrix::DoAfterFlagActivated(
        *effect, [effect] { return effect->MyEffect()->ParticleCount() == 0; },
        [effect] { Engine::Destroy(effect->Owner()); });
}

Engine::Routine Peg::Flash() {
    Paint(touchColor);
    co_await Engine::Seconds{FlashSeconds};
    Paint(normalColor);
}

void Peg::Paint(Engine::Color color) {
    const auto renderer = head->GetComponent<Engine::Renderer>();
    // The head needs at least three material slots; slot 1 keeps its colour.
    for (const int slot : {0, 2}) {
        renderer->SetMaterialColor(color, slot);
    }
}

void PegManager::OnStart() {
    myStage = CurrentStage();
    // Pegs are looked up once, so one added later would not pay.
    for (const auto& peg : GetComponentsBelow<Peg>()) {
        peg->onTouchAction.Subscribe(*this, [this] { TouchCallback(); });
    }
}

void PegManager::TouchCallback() {
    myStage->GetCoin(CoinsPerTouch);
}
