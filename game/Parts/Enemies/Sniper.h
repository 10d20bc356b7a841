#pragma once

#include "engine/physics/Physics.h"
#include "game/Parts/Enemies/Spy.h"

/// A spy who fires, once, as soon as a human is the first thing in his line of fire.
class Sniper : public Spy {
public:
    static void Describe(Engine::Fields<Sniper>& fields) { fields.Include<Spy>().Add("gunTrans", &Sniper::gunTrans); }

    /// With no target he aims where the gun points.
    void SetGunDirection(Engine::Ref<Engine::SceneObject> aimedAt) { target = aimedAt; }

    bool IsAiming() const { return Aliving() && !isShoted && aimType != AimType::Rescued; }
    /// From the muzzle, in the play plane.
    Engine::Ray LineOfFire() const;
    /// What a shot would meet, be it only a trigger.
    std::optional<Engine::Hit> FirstInLine() const;

    bool CanWatch() override { return ShootDown(HumanInLine()); }

private:
    void OnUpdate() override;
    void Aim();
    Engine::Ref<PlayerCharactor> HumanInLine() const;

    Engine::Ref<Engine::SceneObject> gunTrans;

    Engine::Ref<Engine::SceneObject> target;
    bool isShoted = false;
};
