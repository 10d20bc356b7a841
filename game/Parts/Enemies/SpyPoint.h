#pragma once

#include "engine/core/scene/Component.h"

class Spy;

/// Marks where a stage has an armed enemy, and makes him there.
class SpyPoint : public Engine::Component {
public:
    enum class AimType {
        Rescued = 0,  ///< He only waits.
        Threaten = 1, ///< He holds somebody at gunpoint, who is rescued when he falls.
        Aim = 2,
    };
    enum class ShootStyle { Forward = 0, Under = 1 };

    static void Describe(Engine::Fields<SpyPoint>& fields);

    /// Asks the spy below the marker, who shoots whomever he sees.
    bool CanWatch() const;

protected:
    virtual Engine::Ref<Engine::SceneObject> Spawn();
    virtual void OnSpawn(Spy& /*spy*/) {}

private:
    void OnCreate() override;

    bool isLeft = false; ///< He faces left.
    bool hasHelmet = false;
    AimType aimType = AimType::Rescued;
    ShootStyle shootStyle = ShootStyle::Forward;
    bool playDance = false;
};

class SniperPoint : public SpyPoint {
public:
    enum class SnipeType { Angle = 0, Tracking = 1 };

    static void Describe(Engine::Fields<SniperPoint>& fields);

private:
    Engine::Ref<Engine::SceneObject> Spawn() override;
    void OnSpawn(Spy& spy) override;

    SnipeType type = SnipeType::Angle;                ///< A label only: he tracks any target that moves.
    Engine::Ref<Engine::SceneObject> directionTarget; ///< Without one he aims straight ahead.
};

class WalkingSpyPoint : public SpyPoint {
public:
    static void Describe(Engine::Fields<WalkingSpyPoint>& fields);

private:
    Engine::Ref<Engine::SceneObject> Spawn() override;
    void OnSpawn(Spy& spy) override;

    // The ends of his beat.
    Engine::Ref<Engine::SceneObject> p1;
    Engine::Ref<Engine::SceneObject> p2;
};

/// Makes a spy who takes a harder, or a softer, knock than others.
class StrengthSpyPoint : public SpyPoint {
public:
    static void Describe(Engine::Fields<StrengthSpyPoint>& fields);

private:
    void OnSpawn(Spy& spy) override;

    int strengthPower = 20; ///< The squared speed of a rock that he withstands.
};
