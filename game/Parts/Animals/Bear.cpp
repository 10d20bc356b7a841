/*
 * Takes a bear from idling through a charge to an attack or its death. A sphere cast in each
 * update or an event from its sensor finds somebody, and both ways lead to `Run`, which starts
 * `Charge`. That routine moves the bear along its forward direction until it attacks. `myState`
 * and `targetHuman` tie the steps together: they decide which finds are ignored, and whether a
 * death can turn a failed stage back to playable.
 */
#include "game/Parts/Animals/Bear.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "game/Common/Environment/ShakeCamera.h"
#include "game/Common/ThisStageManager.h"
#include "game/Effect/PutEffect.h"
#include "game/Parts/Animals/CharaSensor.h"
#include "game/Parts/Characters/PlayerCharactor.h"
#include "game/Parts/World.h"

using Engine::Layer;
using Engine::Ref;
using Engine::Vec3;

namespace {

// Euler angles.
constexpr Vec3 FacingRight{0, 90, 90};
constexpr Vec3 FacingLeft{180, 90, 90};

constexpr float EyeHeight = 0.4f;
constexpr float SightRadius = 0.5f;
constexpr float SightRange = 5;

constexpr float ChargeSpeed = 5;
// A squared distance, so the reach is about 0.45 units.
constexpr float SquaredReach = 0.2f;
/// Feet no higher than this are on the floor.
constexpr float Standing = 0.05f;

constexpr float RunFade = 0.12f;
constexpr float AttackFade = 0.35f;

// Its death: it rears up, and then falls. Each clip is entered some way in.
constexpr float RearFade = 0.05f;
constexpr float RearStart = 0.1f;
constexpr float RearSeconds = 0.4f;
constexpr float FallFade = 0.15f;
constexpr float FallStart = 0.5f;
constexpr float ShakeSize = 0.1f;
constexpr float ShakeSeconds = 0.2f;

} // namespace

void Bear::Prepare(bool facesLeft, BearPoint::SearchType searchType) {
    isLeft = facesLeft;
    type = searchType;
    if (type == BearPoint::SearchType::Sensor) {
        const auto sensor = GetComponentBelow<CharaSensor>();
        sensor->onFoundAction.Subscribe(*this, [this](Engine::SceneObject& found) { FoundCallback(found); });
        // Switched on only after subscribing, so that no find can come before somebody listens.
        sensor->Activate();
    }
}

void Bear::OnUpdate() {
    // A charge leaves `Idle`, which ends the looking. If `Run` refuses because the stage is not
    // playable, the bear stays idle and looks again in the next update.
    if (type != BearPoint::SearchType::Ray || myState != State::Idle || !aliving) {
        return;
    }
    const Engine::Ray sight{Owner().Position() + World::Up * EyeHeight, Owner().Forward()};
    if (const auto hit =
            Engine::Physics::SphereCast(sight, SightRadius, SightRange, Engine::LayerMask::Of({Layers::Player}))) {
        Run(hit->collider->GetComponent<BaseCharactor>());
    }
}

void Bear::FoundCallback(Engine::SceneObject& found) {
    // The sensor stays on after the bear's death, so its finds have to be turned away here.
    if (const auto chara = found.GetComponent<BaseCharactor>(); chara && myState != State::Death) {
        FoundCallback(*chara);
    }
}

void Bear::FoundCallback(BaseCharactor& chara) {
    // Once it is after a `PlayerCharactor`, the bear does not change its mind. Any other target
    // gives way to the next find.
    if (targetHuman.As<PlayerCharactor>()) {
        return;
    }
    const Vec3 target = chara.Owner().Position();
    // A smaller x is to the left: a target at 1 turns a bear at 3 left. An equal x counts as
    // right.
    isLeft = target.x < Owner().Position().x;
    Engine::Log::Info("isLeft:{} cpos:{} mypos:{}", isLeft ? "True" : "False", target.z, Owner().Position().z);
    // In the world, since its marker may or may not have been turned over.
    Owner().SetEulerAngles(isLeft ? FacingLeft : FacingRight);
    Run(chara);
}

void Bear::Run(Ref<BaseCharactor> human) {
    // Only a `PlayerCharactor` depends on the stage and fails it. A charge at any other character
    // goes ahead whatever state the stage is in.
    if (human.As<PlayerCharactor>()) {
        if (!CurrentStage()->IsPlayable()) {
            return;
        }
        CurrentStage()->Failed();
    }
    myState = State::Run;
    animator->CrossFade("Run", RunFade);
    targetHuman = human;
    Velmora::Restart(*this, charging, Charge(human));
}

Engine::Routine Bear::Charge(Ref<BaseCharactor> human) {
    // Starts at the maximum so that the first measured distance cannot look like a growing one.
    float previous = std::numeric_limits<float>::max();
    while (true) {
        co_await Engine::NextFrame{};
        // The target may have gone during the wait. The charge then just ends, with the state
        // still at `Run`.
        if (!human) {
            co_return;
        }
        Owner().SetPosition(Owner().Position() + Owner().Forward() * (ChargeSpeed * Engine::Time::Delta()));
        const Vec3 gap = human->Owner().Position() - Owner().Position();
        const float squared = glm::dot(gap, gap);
        // A growing distance also counts as arrival, since the bear runs straight on and may pass
        // its target between two frames. Squared gaps of 0.3 and then 0.5 attack at once, though
        // neither is within 0.2.
        if (squared < SquaredReach || squared > previous) {
            Attack(*human);
            co_return;
        }
        previous = squared;
    }
}

void Bear::Attack(BaseCharactor& human) {
    // Leaving `Run` here means that a death from now on no longer undoes the failure.
    myState = State::Attack;
    animator->CrossFade("Attack", AttackFade);
    human.Knockdown(true);
}

void Bear::OnCollisionEnter(const Engine::Collision& collision) {
    const Layer layer = collision.collider.Owner().MyLayer();
    // Characters are met by the charge itself, and the floor is what the bear stands on, so
    // neither may kill it. Anything else solid does, once.
    if (myState != State::Death && !collision.Other().GetComponent<BaseCharactor>() &&
        layer != Layer::Named(Layers::Floor) && layer != Layer::Named(Layers::Player)) {
        Death();
    }
}

void Bear::Death() {
    // Any other failure stands: somebody has been hurt, and the failure screen is on its way.
    const auto saved = myState == State::Run ? targetHuman.As<PlayerCharactor>() : nullptr;
    // Ends the charge, and must come before `Collapse` starts, or it would stop that too. The
    // target to save was worked out above because the next line overwrites the state it depends
    // on.
    StopAllRoutines();
    myState = State::Death;
    StartRoutine(Collapse());
    PlayPooledEffect(Velmora::ObjectType::BloodEffect, Owner().Position());
    ShakeCamera(ShakeSize, ShakeSeconds);
    // The stage goes back to playable only if the target is still alive and the failure still
    // stands.
    if (saved && !saved->IsDead() && CurrentStage()->IsFailed()) {
        CurrentStage()->Playable();
        // A landing during the charge did not count, and no other will follow.
        if (!saved->IsAir(Standing) && !saved->IsDrowning()) {
            saved->OnLandGround();
        }
    }
}

Engine::Routine Bear::Collapse() {
    animator->CrossFade("Stand_UP", RearFade, RearStart);
    co_await Engine::Seconds{RearSeconds};
    animator->CrossFade("Death", FallFade, FallStart);
}
