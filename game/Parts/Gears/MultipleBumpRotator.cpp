/*
 * Gives the bumps of a wheel their joints in the order in which plugs arrive. OldBump raises its
 * event before it reads its joint, so a joint made in Connect is in place for that same plug. The
 * Neo class just gathers its bumps.
 */
#include "game/Parts/Gears/MultipleBumpRotator.h"

#include "engine/physics/Joints.h"

void MultipleBumpRotator::OnCreate() {
    bumps = GetComponentsBelow<OldBump>();
    for (int id = 0; const auto& bump : bumps) {
        bump->SetId(id++);
        bump->ResistConnectAction(*this, [this](OldBump& touched, auto) { Connect(touched); });
    }
}

void MultipleBumpRotator::Connect(OldBump& bump) {
    if (touchCount == 0) {
        bump.AddJoint(true);
        rotator->AddComponent<Engine::FixedJoint>()->SetConnectedBody(bump.GetBody());
        for (const auto& other : bumps) {
            if (other.Get() != &bump) {
                other->JointToRotator(rotator->GetComponent<Engine::RigidBody>());
            }
        }
    } else if (touchCount == 1) {
        // From the third plug on, no joint is added and only the count rises.
        bump.AddJoint(false);
    }
    ++touchCount;
}

void NeoMultipleBumpRotator::OnCreate() {
    bumps = GetComponentsBelow<ConnectPoint>();
    std::erase_if(bumps, [](const auto& hole) { return hole->MyType() != ConnectPointType::Bump; });
}
