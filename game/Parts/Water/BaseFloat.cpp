/*
 * Keeps a floating body level and near the water's surface by adding forces at each physics step.
 * Triggers switch the state: the sea sets the pool and the floating flag, and leaving it clears
 * the flag. The step then adds a base lift, carries any load, and, while afloat, lifts and damps
 * by depth. Touching a character instead rescues it and slides the float under it.
 */
#include "game/Parts/Water/BaseFloat.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/Common/Tweens/LerpUtil.h"
#include "game/Parts/Characters/BaseCharactor.h"
#include "game/Parts/Water/WaterPoolModel.h"
#include "game/Parts/World.h"

using Engine::Lerp;
using Engine::Vec3;
using Engine::Time::FixedDelta;

namespace {

// Shares of its own weight.
constexpr float DryLift = 0.5f;
constexpr float WetLift = 0.6f;
constexpr float DepthLift = 0.4f;
/// How much more of `DepthLift` it gets when wholly under.
constexpr float SunkBonus = 0.2f;
/// The `rate` below which it counts as right on the surface.
constexpr float OnSurface = 0.05f;

// The shares of the way that each easing goes in a second.
constexpr float BalanceEasing = 3;
constexpr float RiseEasing = 5;
constexpr float UnderEasing = 4;
constexpr float AboveEasing = 10;

constexpr float Freeboard = 0.1f;
/// From this speed on, the water throws it back by that share of the speed.
constexpr float HardLanding = 3;
constexpr float Rebound = 0.75f;
constexpr float SlideSeconds = 0.3f;

} // namespace

void BaseFloat::OnCreate() {
    myRb = GetComponent<Engine::RigidBody>();
    // The lift needs the strength of gravity without its sign; times the mass it gives the body's
    // weight.
    g = std::abs(Engine::Physics::Gravity().z);
    baseFloatPower = myRb->Mass() * g;
}

void BaseFloat::OnFixedUpdate() {
    Balance();
    // These are shares of the weight: a body weighing 20 gets 10 when dry and 12 afloat, before
    // the lift by depth.
    myRb->AddForce(World::Up * (baseFloatPower * (floating ? WetLift : DryLift)));
    if (const float load = CarriedWeight(); load > 0) {
        myRb->AddForce(World::Up * load);
        // `pool` is kept after leaving the water, so a loaded float may still be drawn up to that
        // surface.
        if (pool && pool->SurfacePos().z > TopHeight()) {
            RiseTo(pool->SurfacePos().z);
        }
    }
    if (floating && pool) {
        const float depth = pool->SurfacePos().z - Owner().Position().z;
        LiftAt(depth);
        DampAt(depth);
    }
}

void BaseFloat::Balance() {
    const Vec3 angles = Owner().LocalEulerAngles();
    // Angles above 180 are read as negative, so 350 becomes -10 and eases to level by the short
    // way.
    const float tilt = angles.y > 180 ? angles.y - 360 : angles.y;
    Owner().SetLocalEulerAngles({angles.x, Lerp(tilt, 0.f, BalanceEasing * FixedDelta), angles.z});
}

void BaseFloat::RiseTo(float surfaceHeight) {
    const Vec3 position = Owner().Position();
    Owner().SetPosition({position.x, position.y, Lerp(position.z, surfaceHeight + Freeboard, RiseEasing * FixedDelta)});
}

void BaseFloat::LiftAt(float depth) {
    // `floaterSize` must be above zero. With a size of 1, a depth of 0.25 gives a rate of 0.5, and
    // anything past half the size counts as 1.
    rate = std::min(std::abs(depth) / (floaterSize / 2), 1.f);
    // Right at the surface the lift equals the full weight. At a rate of 0.5 it is 0.4 * 1.1 =
    // 0.44 of the weight below the surface, and 0.4 * 0.5 = 0.2 above it.
    const float share = rate < OnSurface ? 1 : DepthLift * (depth >= 0 ? 1 + SunkBonus * rate : 1 - rate);
    myRb->AddForce(World::Up * (baseFloatPower * share));
}

void BaseFloat::DampAt(float depth) {
    const Vec3 velocity = myRb->Velocity();
    // Below the surface, speed eases down to 1 and slower motion is left alone. Above it, only the
    // vertical part is damped, so drifting sideways goes on.
    if (depth > 0 && glm::length(velocity) > 1) {
        myRb->SetVelocity(Lerp(velocity, Engine::Normalized(velocity), UnderEasing * FixedDelta));
    } else if (depth < 0) {
        myRb->SetVelocity({velocity.x, velocity.y, Lerp(velocity.z, 0.f, AboveEasing * FixedDelta)});
    }
}

void BaseFloat::OnTriggerEnter(Engine::Collider& other) {
    if (const auto chara = other.GetComponent<BaseCharactor>()) {
        Rescue(*chara);
    } else if (other.Owner().HasTag(Tags::Sea)) {
        pool = other.GetComponent<WaterPoolModel>();
        floating = true;
        if (const float speed = glm::length(myRb->Velocity()); speed >= HardLanding) {
            // A landing at speed 4 gives an impulse of 3. As an impulse is divided by the mass,
            // heavy floats bounce less.
            myRb->AddForce(World::Up * (speed * Rebound), Engine::ForceMode::Impulse);
        }
    }
}

void BaseFloat::OnTriggerExit(Engine::Collider& other) {
    if (other.Owner().HasTag(Tags::Sea)) {
        floating = false;
        OnLeaveWater();
    }
}

void BaseFloat::Rescue(BaseCharactor& chara) {
    chara.RescueOnSurface();
    StartRoutine(SlideUnder(chara));
}

// The character is taken as a `Ref` and tested at each step, because it may be gone before the
// slide ends.
Engine::Routine BaseFloat::SlideUnder(Engine::Ref<BaseCharactor> chara) {
    const Vec3 start = Owner().Position();
    co_await LerpUtil::LerpSineIn(SlideSeconds, [this, chara, start](float progress) {
        if (chara) {
            // Only X follows the character, even if it moves; Y and height stay as they were at
            // the start.
            const Vec3 goal{chara->Owner().Position().x, start.y, start.z};
            Owner().SetPosition(Lerp(Owner().Position(), goal, progress));
        }
    });
    // Drops the speed gathered during the slide, which would carry the float on past the
    // character.
    myRb->SetVelocity(Vec3{0});
}
