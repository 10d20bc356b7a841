/*
 * Keeps a body swimming between two points by setting its velocity along its forward direction in
 * each frame. The facing alone steers it, so the destination flag and the rotation have to change
 * together, as they do in `Turn`.
 */
#include "game/Parts/Animals/MovingShark.h"

#include "engine/core/Time.h"
#include "framework/Common/Tween.h"
#include "game/Parts/Animals/Shark.h"
#include "game/Parts/World.h"

namespace {

constexpr float SquaredTurningDistance = 0.15f;

} // namespace

void MovingShark::Describe(Engine::Fields<MovingShark>& fields) {
    fields.Add("startPoint", &MovingShark::startPoint)
        .Add("endPoint", &MovingShark::endPoint)
        .Add("destinationIsStartPoint", &MovingShark::destinationIsStartPoint)
        .Add("runningSpeed", &MovingShark::runningSpeed);
}

void MovingShark::OnStart() {
    myRb = GetComponent<Engine::RigidBody>();
    Move();
}

void MovingShark::Move() {
    FaceDestination();
    Velmora::Restart(*this, runningCor, Patrol());
}

void MovingShark::Turn() {
    destinationIsStartPoint = !destinationIsStartPoint;
    FaceDestination();
}

void MovingShark::FaceDestination() {
    Shark::Face(Owner(), Destination().x < Owner().Position().x);
}

Engine::Routine MovingShark::Patrol() {
    while (true) {
        co_await Engine::NextFrame{};
        myRb->SetVelocity(Owner().Forward() * (runningSpeed * Engine::Time::Delta()));
        const Engine::Vec3 gap = Owner().Position() - World::Flat(Destination());
        // The limit is squared, so it turns within about 0.39 units. The far point is then the
        // destination, which keeps it from turning back in the next frame, provided that the
        // points lie further apart than that.
        if (glm::dot(gap, gap) < SquaredTurningDistance) {
            Turn();
        }
    }
}
