/*
 * Supplies a character's default answers to the hazards of a stage, which derived classes can
 * override. A blast becomes an unforced knockdown, and drowning sets a flag and runs a bubble
 * effect until the character emerges.
 */
#include "game/Parts/Characters/BaseCharactor.h"

#include "engine/core/Log.h"
#include "engine/physics/Colliders.h"
#include "game/Effect/BubbleEffect.h"
#include "game/Effect/PutEffect.h"
#include "game/Parts/World.h"

float BaseCharactor::MyWeight() const {
    const auto body = GetComponent<Engine::RigidBody>();
    return (body ? body->Mass() : 0) + (hasHelmet ? helmet->MyWeight() : 0);
}

bool BaseCharactor::Explode(Engine::Vec3 /*bombPos*/) {
    Knockdown(false);
    return true;
}

void BaseCharactor::Burn() {
    Engine::Log::Info("{} is burn", Name());
}

void BaseCharactor::BeDrowning() {
    isDrowning = true;
    if (!bubbleEffect) {
        // Made at the first drowning and kept for later ones.
        bubbleEffect = PutEffect(Velmora::ObjectType::BubbleEffect, Owner()).As<BubbleEffect>();
    }
    if (bubbleEffect) {
        bubbleEffect->Prepare(helmet ? helmet->HeadTrans() : nullptr, World::TowardCamera);
        bubbleEffect->Play();
    }
}

void BaseCharactor::EmergeFromWater() {
    isDrowning = false;
    if (bubbleEffect) {
        bubbleEffect->Stop();
    }
}

bool BaseCharactor::Flatten() {
    const auto box = GetComponent<Engine::BoxCollider>();
    if (!box) {
        return false;
    }
    // A box 1.5 high becomes 0.3 high with its centre at 0.15, so its underside lies at the
    // object's origin. Each call divides the height that it finds.
    const float height = box->Size().y / 5;
    box->SetSize({box->Size().x, height, box->Size().z});
    box->SetCenter({box->Center().x, height / 2, box->Center().z});
    return true;
}
