#include "game/Parts/Fire/HugeRockFragment.h"

#include "engine/physics/RigidBody.h"
#include "game/Common/Stages/BaseStage.h"

using Engine::ForceMode;
using Engine::Vec3;

namespace {

/// The push comes from behind the bomb and below it, so that rubble flies out of the stage.
constexpr Vec3 BlastOffset{0, -0.5f, -0.4f};
constexpr float BlastSpeed = 23;
constexpr float BlastRadius = 2;
constexpr float BlastLift = 0.5f;
constexpr int BlastSpin = 30;

} // namespace

bool HugeRockFragment::Explode(Vec3 bombPos) {
    const auto spin = [&dice = DiceFor(*this)] { return dice.Range(-BlastSpin, BlastSpin); };
    const auto body = GetComponent<Engine::RigidBody>();
    body->SetKinematic(false);
    body->AddExplosionForce(BlastSpeed, bombPos + BlastOffset, BlastRadius, BlastLift, ForceMode::VelocityChange);
    body->AddTorque(Vec3{spin(), spin(), spin()}, ForceMode::VelocityChange);
    return true;
}
