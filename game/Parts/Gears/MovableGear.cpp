/*
 * Lets a gear be carried by switching its body between two states: planar and light while hung,
 * spinning in place at its own mass when released. While isFix is set, hanging has no effect. The
 * variant with a bump sets and clears that flag as plugs come and go.
 */
#include "game/Parts/Gears/MovableGear.h"

#include "engine/core/Log.h"
#include "game/Parts/World.h"

using Engine::Constraints;

namespace {

/// Light enough not to shove the machine.
constexpr float CarriedMass = 1;

} // namespace

void MovableGear::OnCreate() {
    Owner().SetTag(Tags::PlayableObj);
    myRb = GetComponent<Engine::RigidBody>();
    // Read before any drag, since OnHang overwrites the mass.
    orgMass = myRb->Mass();
}

void MovableGear::OnHang() {
    if (!isFix) {
        myRb->SetConstraints(Constraints::Planar);
        myRb->SetMass(CarriedMass);
    }
}

void MovableGear::OnRelease() {
    myRb->SetConstraints(Constraints::SpinOnly);
    myRb->SetMass(orgMass);
}

void MovableGear::Fix() {
    isFix = true;
    // The gear may be fixed in mid-carry, and would otherwise keep the carried mass and planar
    // freedom.
    OnRelease();
}

void MovableGearWithBump::OnCreate() {
    // The base sets myRb, which the handlers subscribed below depend on.
    MovableGear::OnCreate();
    bump->onConnectAction.Subscribe(*this, [this](ConnectPoint&) { OnBumpConnected(); });
    bump->onDisConnectAction.Subscribe(*this, [this] { OnBumpDisConnected(); });
}

void MovableGearWithBump::OnBumpConnected() {
    // The exchange sets the flag and tells whether it was already set, so a repeated connection
    // does nothing.
    if (!std::exchange(isFix, true)) {
        myRb->SetConstraints(Constraints::SpinOnly);
        Engine::Log::Info("connect");
    }
}

void MovableGearWithBump::OnBumpDisConnected() {
    isFix = false;
    bump->RemoveJoint();
}
