#pragma once

#include "engine/core/scene/Component.h"
#include "game/Parts/Interfaces.h"

/// A small loose bomb, which goes off against anything that takes a blast.
class Bomb : public Engine::Component, public IPhysicsObject {
public:
    /// One bomb never sets off another.
    bool Explode(Engine::Vec3 /*bombPos*/) override { return false; }
    /// An explosion to its own scale.
    void PlayEffect();

private:
    void OnCreate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
};
