/*
 * Ties a wheel's freedom to its hole: a plug going in sets isFix and shows the screw, and coming
 * out undoes both. While isFix is set, hanging and releasing leave the constraints alone.
 */
#include "game/Parts/Gears/MovableRotator.h"

#include "game/Parts/World.h"

void MovableRotator::Describe(Engine::Fields<MovableRotator>& fields) {
    fields.Add("screw", &MovableRotator::screw).Add("mycp", &MovableRotator::mycp).Add("isFix", &MovableRotator::isFix);
}

void MovableRotator::OnCreate() {
    Owner().SetTag(Tags::PlayableObj);
    mycp->onConnectAction.Subscribe(*this, [this](ConnectPoint&) {
        if (!isFix) {
            // Must come before SetFixed: once isFix is true Constrain does nothing, and a wheel
            // caught in mid-drag would stay free to move in the plane.
            OnRelease();
            SetFixed(true);
        }
    });
    mycp->onDisConnectAction.Subscribe(*this, [this] { SetFixed(false); });
    screw->SetActive(false);
}

void MovableRotator::Constrain(Engine::Constraints constraints) {
    if (!isFix) {
        GetComponent<Engine::RigidBody>()->SetConstraints(constraints);
    }
}

void MovableRotator::SetFixed(bool fixed) {
    isFix = fixed;
    screw->SetActive(fixed);
}
