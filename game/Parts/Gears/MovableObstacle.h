#pragma once

#include "engine/physics/RigidBody.h"
#include "game/Parts/Interfaces.h"

/// A block that only the player can move.
class MovableObstacle : public Engine::Component, public MovableObj {
public:
    void OnHang() override;
    void OnRelease() override;

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::RigidBody> myRb;
};
