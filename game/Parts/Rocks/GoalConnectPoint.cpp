/*
 * Frees a weight's rock when a lifting connection is made, and holds it still again when that
 * ends. The claw and ring variants add their own steps on connecting and disconnecting.
 */
#include "game/Parts/Rocks/GoalConnectPoint.h"

#include "game/Parts/Chains/ArmHand.h"
#include "game/Parts/Rocks/Rock.h"
#include "sdk/Common/ComponentExtensions.h"

namespace {

/// Time for the hole to take up the slack before the rock hangs on it.
constexpr float FreeRockSeconds = 0.15f;

} // namespace

void GoalConnectPoint::EnableLift() {
    if (const auto body = GetComponent<Engine::RigidBody>()) {
        body->SetKinematic(false);
    }
    freeing.Stop();
    freeing = Zandrix::DoAfterSeconds(*this, FreeRockSeconds, [this] { rockRb->SetKinematic(false); });
}

void GoalConnectPoint::DisableLift() {
    // A release still pending from EnableLift would otherwise free the rock just after it is held
    // here.
    freeing.Stop();
    rockRb->SetKinematic(true);
    // The rock may have a drag release of its own pending, which would make it movable again a few
    // frames later.
    if (const auto rock = rockRb->GetComponent<Rock>()) {
        rock->LetGoOfDrag();
    }
}

void RockArm::Describe(Engine::Fields<RockArm>& fields) {
    fields.Include<GoalConnectPoint>().Add("armHand", &RockArm::armHand);
}

void RockArm::OnConnected() {
    armHand->Close(true);
}

void RockArm::OnDisConnected() {
    armHand->Open();
}

void RockRing::OnDisConnected() {
    DisableLift();
    oppRb->SetConstraints(prevConstraints);
    joint->SetAutoConfigureConnectedAnchor(true);
}
