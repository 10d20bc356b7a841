/*
 * Keeps a fixed fire that burns characters on contact and loses one point of helth for each hit of
 * water. The flames shrink with the share that is left, and at zero the effect stops and the
 * collider is disabled.
 */
#include "game/Parts/Fire/FirePoint.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collision.h"
#include "game/Effect/PutEffect.h"
#include "game/Parts/Characters/BaseCharactor.h"

namespace {

constexpr float EmberSize = 0.05f;

void Scorch(const Engine::Collider& touched) {
    if (const auto character = touched.GetComponent<BaseCharactor>()) {
        character->Burn();
    }
}

} // namespace

void FirePoint::OnCreate() {
    maxHelth = helth;
    effect = PutEffect(Velmora::ObjectType::FireEffect, Owner());
    if (effect) {
        effect->Play();
        maxFireSize = effect->MyEffect()->StartSize().max;
    }
}

void FirePoint::OnCollisionEnter(const Engine::Collision& collision) {
    Scorch(collision.collider);
    if (collision.collider.GetComponent<WaterBall>()) {
        Decrease();
    }
}

void FirePoint::OnTriggerEnter(Engine::Collider& other) {
    Scorch(other);
}

void FirePoint::Decrease() {
    // Hits after the fire is out are ignored. This also keeps a fire that starts with 0 from
    // dividing by zero below.
    if (helth < 1) {
        return;
    }
    --helth;
    const float rate = static_cast<float>(helth) / static_cast<float>(maxHelth);
    if (effect) {
        // From 5, the first hit leaves 4 and a rate of 0.8; at 0 the largest particle is
        // EmberSize.
        effect->MyEffect()->SetStartSize({0, Engine::Lerp(EmberSize, maxFireSize, rate)});
    }
    if (helth == 0) {
        Stop();
    }
}

void FirePoint::Stop() {
    if (effect) {
        effect->Stop();
    }
    GetComponent<Engine::Collider>()->SetEnabled(false);
}
