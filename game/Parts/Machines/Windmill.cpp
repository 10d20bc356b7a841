/*
 * Limits the sails' speed by how far the chest still has to travel, then turns its arrival into a
 * celebration. OnUpdate works out the limit, which the rotor's routine takes as its target while
 * there is power. The same figure tells when the chest has arrived.
 */
#include "game/Parts/Machines/Windmill.h"

#include "game/Common/Stages/BaseStage.h"
#include "game/Common/ThisStageManager.h"
#include "game/Parts/Characters/PlayerCharactor.h"
#include "game/Parts/Enemies/Spy.h"
#include "game/Parts/Treasure/ChestBox.h"
#include "sdk/Common/ComponentExtensions.h"

namespace {

constexpr float StopDistance = 2.8f;
constexpr float SlowingShare = 0.5f; ///< Of the starting distance: the stretch over which it slows to a stop.
constexpr float ArrivalRate = 0.1f;  ///< Of the full speed: the chest has arrived when no more is allowed.
constexpr float CelebrationDelay = 1.5f;
constexpr Engine::Vec3 SpyTurn{0, 0, 90};

} // namespace

void Windmill::Describe(Engine::Fields<Windmill>& fields) {
    fields.Include<PoweredRotor>()
        .Add("targetBox", &Windmill::targetBox)
        .Add("spyPoint", &Windmill::spyPoint)
        .Add("humanPoint", &Windmill::humanPoint);
}

void Windmill::OnStart() {
    myRb = GetComponent<Engine::RigidBody>();
    // OnUpdate divides by this, so it has to be measured before the first update.
    maxDistance = Distance();
    PoweredRotor::OnStart();
}

float Windmill::Distance() const {
    return std::abs(Owner().Position().z - targetBox->Owner().Position().z);
}

void Windmill::OnUpdate() {
    const float toGo = Distance() - StopDistance;
    // From a starting distance of 10, the slowing stretch is 5: the rate is 1 at a distance of
    // 7.8, 0.5 at 5.3, and 0 at 2.8 or nearer.
    const float rate = toGo > 0 ? Engine::Clamp01(toGo / (maxDistance * SlowingShare)) : 0;
    currentSpeed = maxRollingSpeed * rate;
    // The flag is never cleared, so the celebration is scheduled once at most. A chest that is
    // already open schedules none.
    if (!canSuccess && rate < ArrivalRate && !targetBox->Opened()) {
        canSuccess = true;
        Zandrix::DoAfterSeconds(*this, CelebrationDelay, [this] { Celebrate(); });
    }
}

void Windmill::Celebrate() {
    targetBox->DoOpening(false);
    // A stage that is no longer playable gets no rescue, but the chest still opens and the dancers
    // still dance.
    if (const auto stage = CurrentStage(); stage->IsPlayable()) {
        stage->Rescued();
    }
    if (const auto spy = spyPoint ? spyPoint->GetComponentBelow<Spy>() : nullptr) {
        spyPoint->Owner().SetLocalEulerAngles(SpyTurn);
        spy->PlayDance(0);
    }
    if (const auto human = humanPoint ? humanPoint->MyHuman() : nullptr) {
        human->PlayDance(0);
    }
}
