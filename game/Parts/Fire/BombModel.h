#pragma once

#include "game/Parts/Connectors/ConnectPoint.h"
#include "game/Parts/Interfaces.h"

class BaseCharactor;

/// A big bomb, which a plug may hold by the first hole below its parent. Going off, it takes that parent along.
class BombModel : public Engine::Component, public IPhysicsObject {
public:
    static void Describe(Engine::Fields<BombModel>& fields);

    /// One bomb never sets off another.
    bool Explode(Engine::Vec3 /*bombPos*/) override { return false; }
    void PlayEffect();
    /// The characters within the blast, each once for every collider.
    std::vector<Engine::Ref<BaseCharactor>> GetAroundTargets() const;

private:
    void OnCreate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    /// True when anybody took the blast.
    bool BlastAround();
    void GoOff();

    bool delayGravityOnCreate = false; ///< It hangs still at first.
    float delayDuration = 1;           ///< Seconds.
    bool enableBlast = false;          ///< The characters around it set it off, rather than the thing it touches.
    float explodeRadius = 1;           ///< The blast reaches half as far as this.

    Engine::Ref<ConnectPoint> myConnectPoint;
};
