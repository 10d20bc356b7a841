#pragma once

#include "game/Parts/Connectors/Connecter.h"

/// One end of a `NeoConnectBar`. It snaps onto a bump with no glide, and its configurable joint holds the other end.
class ConnecterOfBar : public Connecter {
public:
    /// Refuses, with an error, a hole whose parent has no `BumpOwner`.
    void PlayConnection(ConnectPoint& hole) override;

    /// Keeps the end from turning.
    virtual void Lock();
    virtual void Unlock();

    // The bar's length can change only between these two.
    void ReleaseJoint(Engine::Ref<Engine::RigidBody> otherEnd);
    void ReJoint();

private:
    void OnCreate() override;
    void MoveToHoleInTheMoment(const ConnectPoint& hole);
    /// On a part that is `Fixing`, moves the hole round to the angle of `otherHole` and connects there.
    void JointWithMovingConnectPoint(ConnectPoint& hole, const ConnectPoint& otherHole);

    Engine::Ref<Engine::RigidBody> anotherConnecterRb;
};
