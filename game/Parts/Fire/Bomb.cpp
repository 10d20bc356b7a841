/*
 * Sets off a loose bomb when it strikes something that accepts the blast, then switches the bomb
 * off. The explosion is a pooled object, resized to the bomb while it plays.
 */
#include "game/Parts/Fire/Bomb.h"

#include "engine/physics/Collision.h"
#include "framework/Effect/BaseEffect.h"
#include "framework/Spawner/ObjectPutter.h"
#include "game/Effect/PutEffect.h"
#include "game/Parts/World.h"

namespace {

constexpr float EffectScale = 0.7f;

} // namespace

void Bomb::OnCreate() {
    Owner().SetLayer(Engine::Layer::Named(Layers::Default));
}

void Bomb::OnCollisionEnter(const Engine::Collision& collision) {
    const auto target = collision.Other().GetComponent<IPhysicsObject>();
    // Explode both delivers the blast and answers whether it was taken. A refusal, such as another
    // Bomb's, leaves this one live.
    if (target && target->Explode(Owner().Position())) {
        PlayEffect();
        Owner().SetActive(false);
    }
}

void Bomb::PlayEffect() {
    using namespace Velmora;
    const auto blast = ObjectPutter::Instance().PutObject(SpawnerType::Effect, ObjectType::ExplosionEffect);
    if (!blast) {
        ReportMissing(ObjectType::ExplosionEffect, Owner().Path());
        return;
    }
    // The scale is captured before it is changed below, or the pooled object would carry this
    // bomb's size to its next use.
    const auto backToPool = [blast, scale = blast->LocalScale()] {
        blast->SetLocalScale(scale);
        blast->SetActive(false);
    };
    blast->SetLocalScale(Owner().LocalScale() * EffectScale);
    blast->GetComponent<BaseEffect>()->Play(backToPool, Owner().Position());
}
