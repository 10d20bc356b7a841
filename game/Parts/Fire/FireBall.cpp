/*
 * Burns characters and bursts balloons that a lit ball meets, by solid collision or by trigger. A
 * particle hit puts it out, after which contacts do nothing until Burn lights it again.
 */
#include "game/Parts/Fire/FireBall.h"

#include "engine/physics/Collision.h"
#include "game/Parts/Chains/BalloonModel.h"
#include "game/Parts/Characters/BaseCharactor.h"
#include "game/Parts/World.h"

namespace {

void Scorch(const Engine::SceneObject& touched) {
    // The balloon is looked up only if there is no character on the same object.
    if (const auto character = touched.GetComponent<BaseCharactor>()) {
        character->Burn();
    } else if (const auto balloon = touched.GetComponent<BalloonModel>()) {
        balloon->Break();
    }
}

} // namespace

void FireBall::OnCreate() {
    fireEffect = GetComponentBelow<Velmora::BaseEffect>();
}

void FireBall::Burn() {
    // The effect is optional, so the burning flag, not the effect, is what the contact handlers go
    // by.
    if (fireEffect) {
        fireEffect->Play();
    }
    burning = true;
}

void FireBall::Extinguished() {
    if (fireEffect) {
        fireEffect->Stop();
    }
    burning = false;
    Owner().SetLayer(Engine::Layer::Named(Layers::Gimmick));
    GetComponent<Engine::RigidBody>()->SetConstraints(Engine::Constraints::None);
}

// Once out, the ball is on the layer of connected plugs, which must still meet people and balloons, so the flame
// decides.
void FireBall::OnCollisionEnter(const Engine::Collision& collision) {
    if (burning) {
        Scorch(collision.collider.Owner());
    }
}

void FireBall::OnTriggerEnter(Engine::Collider& other) {
    if (burning) {
        Scorch(other.Owner());
    }
}

void FireBall::OnParticleHit(Engine::SceneObject& /*source*/) {
    // Particles arrive in numbers; after the first has put the ball out, the rest change nothing.
    if (burning) {
        Extinguished();
    }
}
