#pragma once

#include "engine/animation/Animator.h"
#include "framework/Effect/BaseEffect.h"
#include "game/Parts/Characters/BaseCharactor.h"
#include "game/Parts/Enemies/SpyPoint.h"

class PlayerCharactor;

/// An armed enemy. A fast rock, a blast, fire or needles knock him out for good.
class Spy : public BaseCharactor {
public:
    using AimType = SpyPoint::AimType;
    using ShootStyle = SpyPoint::ShootStyle;
    enum class State {
        Alive = 0,
        Catching = 1, ///< Hanging from a plug by the helmet, and harmless.
        Death = 2,
    };

    static void Describe(Engine::Fields<Spy>& fields);

    void Prepare(bool facesLeft, bool wearsHelmet, AimType aim, ShootStyle style);

    State MyState() const { return myState; }
    bool Aliving() const { return myState == State::Alive; }
    void SetStrengthPower(int squaredSpeed) { strengthPower = squaredSpeed; }

    /// Whether he sees a human, whom he then shoots.
    virtual bool CanWatch();
    /// Only the show of it.
    void Shoot();
    /// One of the dances, at random.
    void PlayDance();
    /// Not once dead.
    void PlayDance(int id) override;

    void Knockdown(bool forced) override;
    void BeStung() override { Knockdown(false); }
    void Burn() override;
    void BeDrowning() override;
    void EmergeFromWater() override;
    void CatchCallback(ConnectPoint& hole) override;
    void ReleseCallback() override;

protected:
    static constexpr float FadeSeconds = 0.1f;

    /// The nearest human in the way of a sphere that sets out from there along his gaze. Walls hide nobody.
    Engine::Ref<PlayerCharactor> LookAhead(Engine::Vec3 from, float radius) const;
    /// False when there is nobody to shoot, or he is in no state to.
    bool ShootDown(Engine::Ref<PlayerCharactor> human);
    /// Turns with the helmet's joint undone, so that the hook holds him that way.
    void TurnTo(Engine::Quat rotation);

    Engine::Ref<Engine::Animator> animator;
    bool isLeft = false;
    AimType aimType = AimType::Rescued;

private:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

    void OnHitBy(const Engine::SceneObject& object, Engine::Vec3 velocity, int strength);
    /// Takes the pose in which he stands guard.
    void UpdateState();
    void OnDeath();
    bool IsDead() const { return myState == State::Death; }

    Engine::Ref<Velmora::BaseEffect> shootEffect;
    int strengthPower = 20; ///< The squared speed of a rock that he withstands.

    State myState = State::Alive;
    ShootStyle shootStyle = ShootStyle::Forward;
};
