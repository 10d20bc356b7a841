#pragma once

#include "game/Parts/Connectors/ConnectPoint.h"
#include "game/Parts/Interfaces.h"

/// A gear that the player carries about, and that spins wherever it is let go.
class MovableGear : public Engine::Component, public MovableObj {
public:
    static void Describe(Engine::Fields<MovableGear>& fields) { fields.Add("isFix", &MovableGear::isFix); }

    void OnHang() override;
    void OnRelease() override;
    void Fix() override;
    void ReleaseFix() override { isFix = false; }

protected:
    void OnCreate() override;

    Engine::Ref<Engine::RigidBody> myRb;
    bool isFix = false;

private:
    float orgMass = 1;
};

/// A movable gear that stays where it is while its bump holds a plug.
class MovableGearWithBump : public MovableGear {
public:
    static void Describe(Engine::Fields<MovableGearWithBump>& fields) {
        fields.Include<MovableGear>().Add("bump", &MovableGearWithBump::bump);
    }

private:
    void OnCreate() override;
    void OnBumpConnected();
    void OnBumpDisConnected();

    Engine::Ref<ConnectPoint> bump;
};
