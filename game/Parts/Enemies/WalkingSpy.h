#pragma once

#include "game/Parts/Enemies/Spy.h"

/// A spy who walks up and down between two points, and sees only what is ahead of him.
class WalkingSpy : public Spy {
public:
    static void Describe(Engine::Fields<WalkingSpy>& fields) {
        fields.Include<Spy>().Add("walkSpeed", &WalkingSpy::walkSpeed);
    }

    /// Sets off the way he faces.
    void Walk(Engine::SceneObject& oneEnd, Engine::SceneObject& otherEnd);

    bool CanWatch() override;

private:
    void OnCreate() override;
    Engine::Routine Patrol();
    void ChangeDirection();

    float walkSpeed = 20; ///< Units a second.

    Engine::Ref<Engine::RigidBody> myRb;
    Engine::Ref<Engine::SceneObject> p1;
    Engine::Ref<Engine::SceneObject> p2;
    Engine::Ref<Engine::SceneObject> destination; ///< One of the two; not a place, since a stage may slide.
    Engine::Vec3 direction{0};
    float prevDistance = 0; ///< To the destination. When that grows, he has passed it.
};
