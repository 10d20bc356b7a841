/*
 * Sets off a big bomb when it touches an IPhysicsObject. Depending on enableBlast, the blast is
 * offered to the touched object alone or to the characters around, and the bomb goes off only if
 * one of them takes it. Going off plays the effect, frees the plug and switches off the parent.
 */
#include "game/Parts/Fire/BombModel.h"

#include "engine/physics/Collision.h"
#include "framework/Common/ObjectSearcher.h"
#include "game/Effect/PutEffect.h"
#include "game/Parts/Characters/BaseCharactor.h"
#include "game/Parts/World.h"
#include "sdk/Common/ComponentExtensions.h"

void BombModel::Describe(Engine::Fields<BombModel>& fields) {
    fields.Add("delayGravityOnCreate", &BombModel::delayGravityOnCreate)
        .Add("delayDuration", &BombModel::delayDuration)
        .Add("enableBlast", &BombModel::enableBlast)
        .Add("explodeRadius", &BombModel::explodeRadius);
}

void BombModel::OnCreate() {
    Owner().SetLayer(Engine::Layer::Named(Layers::Default));
    // The search starts from the parent, so the bomb must have one, both here and in GoOff.
    myConnectPoint = Owner().Parent()->GetComponentBelow<ConnectPoint>();
    if (const auto body = GetComponent<Engine::RigidBody>(); body && delayGravityOnCreate) {
        // Kinematic until the delay ends, so neither gravity nor a push can move it before then.
        body->SetKinematic(true);
        Zandrix::DoAfterSeconds(*this, delayDuration, [body] {
            body->SetKinematic(false);
            body->SetUseGravity(true);
        });
    }
}

void BombModel::OnCollisionEnter(const Engine::Collision& collision) {
    const auto touched = collision.Other().GetComponent<IPhysicsObject>();
    // With enableBlast the touched object is only the trigger; it gets the blast itself only if it
    // is among the characters found around.
    if (touched && (enableBlast ? BlastAround() : touched->Explode(Owner().Position()))) {
        GoOff();
    }
}

bool BombModel::BlastAround() {
    const Engine::Vec3 position = Owner().Position();
    bool isTaken = false;
    for (const auto& character : GetAroundTargets()) {
        // The right side of |= runs even when isTaken is already true, so the first taker does not
        // spare the others.
        isTaken |= character && character->Explode(position);
    }
    return isTaken;
}

std::vector<Engine::Ref<BaseCharactor>> BombModel::GetAroundTargets() const {
    std::vector<Engine::Ref<BaseCharactor>> targets;
    const auto layers = Engine::LayerMask::Of({Layers::Default, Layers::Player});
    for (const auto& collider : Velmora::ObjectSearcher::OverlapSphere(Owner().Position(), explodeRadius / 2, layers)) {
        if (const auto character = collider->GetComponent<BaseCharactor>()) {
            targets.push_back(character);
        }
    }
    return targets;
}

void BombModel::GoOff() {
    PlayEffect();
    if (myConnectPoint) {
        // Disconnects before the parent is switched off, so that the plug is not left held by an
        // inactive hole.
        myConnectPoint->DisConnectMyself();
    }
    Owner().Parent()->SetActive(false);
}

void BombModel::PlayEffect() {
    PlayPooledEffect(Velmora::ObjectType::ExplosionEffect, Owner().Position());
}
