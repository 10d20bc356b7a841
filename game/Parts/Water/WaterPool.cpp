/*
 * Runs the draining of a pool. OnCreate hooks each drain's onSuckFunc to SuckCallback, which picks
 * the target and restarts Sink; Sink lowers the pool until the surface is just under that mouth,
 * then finishes the drains left above the water. StopSucking can halt it on the way.
 */
#include "game/Parts/Water/WaterPool.h"

#include "engine/core/Time.h"
#include "game/Parts/Water/WaterSucker.h"

namespace {

constexpr float SinkSpeed = 2;
/// How far below a drain's mouth the surface comes to rest.
constexpr float Overrun = 0.19f;

} // namespace

void WaterPool::Describe(Engine::Fields<WaterPool>& fields) {
    fields.Add("surfacePointTrans", &WaterPool::surfacePointTrans)
        .Add("poolModel", &WaterPool::poolModel)
        .Add("suckerList", &WaterPool::suckerList);
}

void WaterPool::OnCreate() {
    for (const auto& drain : suckerList) {
        drain->Prepare(*this);
        drain->onSuckFunc = [pool = Engine::Ref<WaterPool>(*this)](WaterSucker& opened) {
            return pool && pool->SuckCallback(opened);
        };
    }
}

bool WaterPool::SuckCallback(WaterSucker& drain) {
    // A mouth at 3 is refused while the target is at 1, since the water goes, or has gone, lower
    // anyway. After an interruption the next drain is taken at whatever height.
    if (sucker && !isInterrupted && drain.SuckPos().z >= sucker->SuckPos().z) {
        return false;
    }
    sucker = drain;
    isInterrupted = false;
    Velmora::Restart(*this, sinking, Sink());
    return true;
}

void WaterPool::StopSucking(const WaterSucker& target) {
    if (sucker.Get() == &target && sinking.IsRunning()) {
        sinking.Stop();
        isInterrupted = true;
    }
}

Engine::Routine WaterPool::Sink() {
    // A mouth at 1 gives a goal of 0.81.
    const float goal = sucker->SuckPos().z - Overrun;
    while (true) {
        Owner().SetPosition(Owner().Position() - Owner().Forward() * (SinkSpeed * Engine::Time::Delta()));
        if (surfacePointTrans->Position().z < goal) {
            break;
        }
        co_await Engine::NextFrame{};
    }
    // The drains that the water has passed on its way are dry as well.
    for (const auto& drain : suckerList) {
        if (drain && drain->SuckPos().z > surfacePointTrans->Position().z) {
            drain->FinishSucking();
        }
    }
}
