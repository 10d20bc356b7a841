#pragma once

#include "game/Parts/Chains/ChainTip.h"

class ArmHand;

/// A chain's tip with claws, which close on a hole or on the ring of another chain.
class ArmHandOfChainTip : public ChainTip {
public:
    static void Describe(Engine::Fields<ArmHandOfChainTip>& fields);

    void PlayConnection(ConnectPoint& hole) override;
    void PlayConnectionToChainTip(ChainTip& ring);

protected:
    void OnCreate() override;

private:
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnConnected() override;
    void OnGlideCancelled() override;
    void OnDisConnectCallback();

    Engine::Routine MoveToCircle(Engine::Ref<ChainTip> ring);
    void ConnectToChainTip(ChainTip& ring);
    /// While the hand is on a ring, neither is solid.
    void SetSolid(bool solid);
    void LetGoOfRing();
    void FreeFirstHole();

    Engine::Ref<ArmHand> armHand;
    bool connectOnCreate = false; ///< It starts inside a hole, whose body waits for it.

    Engine::Ref<Engine::RigidBody> waitingBody;
    Engine::Ref<ChainTip> oppChainTip; ///< The ring that it has, or has just let go.
    Engine::Ref<Engine::Joint> joint;  ///< Holds the ring.
    Engine::RoutineHandle lettingGo;
};
