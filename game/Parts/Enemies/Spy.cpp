/*
 * Runs an armed guard through three states: alive, hanging by the helmet, and dead. `Prepare` has
 * to come first, since it sets the aim, the shooting style and the helmet's callbacks. Rocks reach
 * `Knockdown` through `OnHitBy`, which spares a hanging spy, while needles and fire fell him in
 * that state too. Being caught and released turns him through `TurnTo` and swaps his animation.
 * Death is final, so the callbacks, dances and water animations check for it.
 */
#include "game/Parts/Enemies/Spy.h"

#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "game/Common/Stages/BaseStage.h"
#include "game/Common/ThisStageManager.h"
#include "game/Effect/PutEffect.h"
#include "game/Parts/Characters/PlayerCharactor.h"
#include "game/Parts/Rocks/Rock.h"
#include "game/Parts/World.h"

#include <fmt/core.h>

using Engine::Ref;
using Engine::Vec3;

namespace {

// Euler angles: on guard, below his marker; and facing the camera, in the world.
constexpr Vec3 GuardPose{0, 90, 90};
constexpr Vec3 HangingPose{-90, 90, 90};

constexpr float SightRange = 5;
constexpr float SightRadius = 0.35f;
/// His look starts behind him, so that it misses nobody who stands close.
constexpr float SightSetback = 0.5f;

/// The squared speed above which a rock fells any spy just by entering his trigger.
constexpr int GrazeStrength = 45;
constexpr int DanceCount = 3;

} // namespace

void Spy::Describe(Engine::Fields<Spy>& fields) {
    fields.Include<BaseCharactor>()
        .Add("animator", &Spy::animator)
        .Add("shootEffect", &Spy::shootEffect)
        .Add("strengthPower", &Spy::strengthPower);
}

void Spy::Prepare(bool facesLeft, bool wearsHelmet, AimType aim, ShootStyle style) {
    isLeft = facesLeft;
    // Stays false on a model that has no helmet, so `TurnTo` can go by this flag alone.
    hasHelmet = wearsHelmet && helmet;
    aimType = aim;
    shootStyle = style;
    if (helmet) {
        helmet->Prepare(
            Owner(), [this](ConnectPoint& hole) { CatchCallback(hole); }, [this] { ReleseCallback(); });
        helmet->Owner().SetActive(hasHelmet);
    }
    // The marker may have turned him since the helmet's joint was seated.
    TurnTo(Owner().Rotation());
    UpdateState();
}

void Spy::UpdateState() {
    // The `Under` style wins over the aim: such a spy takes its pose even when `aimType` is
    // `Rescued`.
    if (shootStyle == ShootStyle::Under) {
        animator->CrossFade("rifle_idle_under_custom", FadeSeconds);
    } else {
        animator->CrossFade(aimType == AimType::Rescued ? "wait_rifle" : "rifle_idle", FadeSeconds);
    }
}

void Spy::TurnTo(Engine::Quat rotation) {
    if (hasHelmet) {
        helmet->Release();
    }
    Owner().SetRotation(rotation);
    if (hasHelmet) {
        helmet->ReJoint();
    }
}

bool Spy::CanWatch() {
    return ShootDown(LookAhead(Owner().Position() - Owner().Forward() * SightSetback, SightRadius));
}

Ref<PlayerCharactor> Spy::LookAhead(Vec3 from, float radius) const {
    for (const auto& hit : Engine::Physics::SphereCastAll({from, Owner().Forward()}, radius, SightRange,
                                                          Engine::LayerMask::Of({Layers::Player}))) {
        if (const auto human = hit.collider->GetComponent<PlayerCharactor>()) {
            return human;
        }
    }
    return {};
}

bool Spy::ShootDown(Ref<PlayerCharactor> human) {
    // `Aliving` is also false while he hangs, so a caught spy does not fire.
    if (!human || !Aliving()) {
        return false;
    }
    human->Knockdown(false);
    Shoot();
    return true;
}

void Spy::Shoot() {
    animator->Play(shootStyle == ShootStyle::Under ? "shot_under_custom" : "shot");
    shootEffect->Play();
}

void Spy::PlayDance() {
    PlayDance(DiceFor(*this).Range(0, DanceCount));
}

void Spy::PlayDance(int id) {
    if (IsDead()) {
        return;
    }
    animator->CrossFade(fmt::format("dance {}", id), FadeSeconds);
}

void Spy::OnTriggerEnter(Engine::Collider& other) {
    if (const auto body = other.Body()) {
        // A rock at speed 5 has 25 squared: too little here against 45, but enough in a collision
        // against the default 20. At speed 7 it has 49, which is enough for both.
        OnHitBy(other.Owner(), body->Velocity(), GrazeStrength);
    }
}

void Spy::OnCollisionEnter(const Engine::Collision& collision) {
    OnHitBy(collision.Other(), collision.arrivalVelocity, strengthPower);
}

void Spy::OnHitBy(const Engine::SceneObject& object, Vec3 velocity, int strength) {
    if (Aliving() && object.GetComponent<Rock>() && glm::dot(velocity, velocity) > static_cast<float>(strength)) {
        Knockdown(false);
    }
}

void Spy::Knockdown(bool /*forced*/) {
    // Felled twice, he would free his hostage twice.
    if (std::exchange(myState, State::Death) == State::Death) {
        return;
    }
    animator->Play("down");
    if (aimType == AimType::Threaten) {
        // He is already marked dead and playing his fall by now; when the stage is not playable,
        // `Rescued` and `OnDeath` are both skipped.
        if (!CurrentStage()->IsPlayable()) {
            return;
        }
        CurrentStage()->Rescued();
    }
    OnDeath();
}

void Spy::Burn() {
    if (!IsDead()) {
        // Stopped before the fall, so that a routine which the fall starts is not cut off.
        StopAllRoutines();
        Knockdown(false);
    }
}

void Spy::OnDeath() {
    // When `Flatten` returns false, there is neither blood nor an unfastened helmet.
    if (!Flatten()) {
        return;
    }
    PlayPooledEffect(Velmora::ObjectType::BloodEffect, Owner().Position());
    if (helmet) {
        helmet->Unfasten();
    }
}

void Spy::CatchCallback(ConnectPoint& /*hole*/) {
    if (IsDead()) {
        return;
    }
    // A world rotation, unlike the guard pose, which `ReleseCallback` builds on the parent's.
    TurnTo(Engine::FromEuler(HangingPose));
    myState = State::Catching;
    animator->Play("air");
}

void Spy::ReleseCallback() {
    if (IsDead()) {
        return;
    }
    myState = State::Alive;
    TurnTo(Owner().Parent()->Rotation() * Engine::FromEuler(GuardPose));
    UpdateState();
    // `BeDrowning` skips the sinking animation while `IsConnecting`, so it is called again here,
    // and after `UpdateState`, whose guard animation would otherwise replace it.
    if (isDrowning) {
        BeDrowning();
    }
}

void Spy::BeDrowning() {
    BaseCharactor::BeDrowning();
    if (!IsConnecting() && !IsDead()) {
        animator->CrossFade("sinking", FadeSeconds);
    }
}

void Spy::EmergeFromWater() {
    BaseCharactor::EmergeFromWater();
    if (!IsConnecting() && !IsDead()) {
        UpdateState();
    }
}
