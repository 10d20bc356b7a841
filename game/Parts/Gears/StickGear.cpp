/*
 * Holds its bodies kinematic during a drag, and enables the lift of a hole when the head connects
 * to it.
 */
#include "game/Parts/Gears/StickGear.h"

void StickGear::OnCreate() {
    if (headConnecter) {
        headConnecter->onConnectAction.Subscribe(*this, [this](auto&, auto) { Connected(); });
    }
    myRbs = GetComponentsBelow<Engine::RigidBody>();
}

void StickGear::Connected() {
    const auto hole = headConnecter->CurrentConnectPoint();
    // Holes of other types stay as they are, and so does a missing one.
    if (hole && hole->MyType() == ConnectPointType::Goal) {
        hole->EnableLift();
    }
}

void StickGear::SetKinematic(bool kinematic) {
    for (const auto& body : myRbs) {
        body->SetKinematic(kinematic);
    }
}
