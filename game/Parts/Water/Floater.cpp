/*
 * Makes a raft take the load of people who land on it. A landing turns the raft and its collider
 * into floor, and adds to the mass from which CarriedWeight gets the extra lift.
 */
#include "game/Parts/Water/Floater.h"

#include "engine/core/Log.h"
#include "engine/physics/Collision.h"
#include "game/Parts/Characters/BaseCharactor.h"
#include "game/Parts/World.h"

void Floater::Describe(Engine::Fields<Floater>& fields) {
    fields.Include<BaseFloat>().Add("floaterCollider", &Floater::floaterCollider);
}

void Floater::Rescue(BaseCharactor& chara) {
    Engine::Log::Info("chara:{}", chara.Name());
    BaseFloat::Rescue(chara);
}

void Floater::OnCollisionEnter(const Engine::Collision& collision) {
    const auto chara = collision.Other().GetComponent<BaseCharactor>();
    // A first contact at or below the raft's centre is a bump from the side or beneath, not a
    // landing.
    if (!chara || chara->IsConnecting() || collision.contacts.front().point.z <= Owner().Position().z) {
        return;
    }
    // Before they look for the floor below their feet.
    const auto floor = Engine::Layer::Named(Layers::Floor);
    Owner().SetLayer(floor);
    floaterCollider->Owner().SetLayer(floor);
    chara->OnLandGround();
    additionalCapacity += chara->MyWeight();
}
