/*
 * Moves a spy back and forth between two objects with a routine that runs each frame while he
 * lives. Walk picks the end that lies ahead and starts the routine, which turns him round once the
 * distance to that end begins to grow.
 */
#include "game/Parts/Enemies/WalkingSpy.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <limits>

using Engine::Vec3;

namespace {

constexpr float SightRadius = 0.5f;
constexpr float Unmeasured = std::numeric_limits<float>::max();

} // namespace

void WalkingSpy::OnCreate() {
    myRb = GetComponent<Engine::RigidBody>();
}

void WalkingSpy::Walk(Engine::SceneObject& oneEnd, Engine::SceneObject& otherEnd) {
    p1 = oneEnd;
    p2 = otherEnd;
    direction = Owner().Forward();
    // The sign of the dot product tells which end is ahead: with p1 four units in front it is 4,
    // so p1 is chosen; four units behind gives -4, so p2.
    destination = glm::dot(direction, p1->Position() - Owner().Position()) > 0 ? p1 : p2;
    prevDistance = Unmeasured;
    animator->CrossFade("rifleWalk", FadeSeconds);
    StartRoutine(Patrol());
}

Engine::Routine WalkingSpy::Patrol() {
    while (Aliving()) {
        const Vec3 step = direction * walkSpeed * Engine::Time::Delta();
        myRb->MovePosition(myRb->Position() + step);
        Engine::Log::Info("movement:({:.2f}, {:.2f}, {:.2f})", step.x, step.y, step.z);

        const float distance = glm::distance(Owner().Position(), destination->Position());
        // Distances of 0.3, 0.1 and then 0.2 turn him at the third. The comparison is strict, so a
        // frame without movement does not.
        if (prevDistance < distance) {
            ChangeDirection();
        } else {
            prevDistance = distance;
        }
        co_await Engine::NextFrame{};
    }
}

void WalkingSpy::ChangeDirection() {
    // Without this reset the long way to the other end would count as growth and turn him again on
    // the next frame.
    prevDistance = Unmeasured;
    direction = -direction;
    destination = destination == p1 ? p2 : p1;
    isLeft = !isLeft;
    TurnTo(Owner().Rotation() * Engine::AngleAxis(180, Engine::Axis::Y));
}

bool WalkingSpy::CanWatch() {
    return ShootDown(LookAhead(Owner().Position(), SightRadius));
}
