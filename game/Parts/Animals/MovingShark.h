#pragma once

#include "engine/physics/RigidBody.h"

/// Swims to and fro between two points at the same height. A `Shark` on the same object does the biting.
class MovingShark : public Engine::Component {
public:
    static void Describe(Engine::Fields<MovingShark>& fields);

    /// Sets off for its destination.
    void Move();
    /// Makes the other point its destination.
    void Turn();

private:
    void OnStart() override;
    Engine::Vec3 Destination() const { return (destinationIsStartPoint ? startPoint : endPoint)->Position(); }
    void FaceDestination();
    Engine::Routine Patrol();

    Engine::Ref<Engine::SceneObject> startPoint;
    Engine::Ref<Engine::SceneObject> endPoint;
    bool destinationIsStartPoint = true;
    float runningSpeed = 2; ///< Its speed is this times the frame time, so 60 is one unit a second.

    Engine::Ref<Engine::RigidBody> myRb;
    Engine::RoutineHandle runningCor;
};
