#pragma once

#include "game/Parts/Connectors/Connecter.h"
#include "game/Parts/Interfaces.h"

/// A rack that gears drive. It holds still while the player drags anything, and frees for good the lift goal that its
/// head is plugged into.
class StickGear : public Engine::Component, public BaseGimmick {
public:
    static void Describe(Engine::Fields<StickGear>& fields) { fields.Add("headConnecter", &StickGear::headConnecter); }

    void OnUserPlaying() override { SetKinematic(true); }
    void OnUserUnPlaying() override { SetKinematic(false); }

private:
    void OnCreate() override;
    void Connected();
    void SetKinematic(bool kinematic);

    Engine::Ref<Connecter> headConnecter; ///< May be empty.
    std::vector<Engine::Ref<Engine::RigidBody>> myRbs;
};

/// A bar that holds still while the player drags anything.
class SideBar : public Engine::Component, public BaseGimmick {
public:
    void OnUserPlaying() override { GetComponent<Engine::RigidBody>()->SetKinematic(true); }
    void OnUserUnPlaying() override { GetComponent<Engine::RigidBody>()->SetKinematic(false); }
};
