/*
 * Keeps a block kinematic except between hang and release, so collisions cannot shift it. While
 * hung it is dynamic and constrained to the plane.
 */
#include "game/Parts/Gears/MovableObstacle.h"

#include "game/Parts/World.h"

void MovableObstacle::OnCreate() {
    Owner().SetTag(Tags::PlayableObj);
    myRb = GetComponent<Engine::RigidBody>();
    myRb->SetKinematic(true);
}

void MovableObstacle::OnHang() {
    myRb->SetKinematic(false);
    myRb->SetConstraints(Engine::Constraints::Planar);
}

void MovableObstacle::OnRelease() {
    myRb->SetConstraints(Engine::Constraints::SpinOnly);
    myRb->SetKinematic(true);
}
