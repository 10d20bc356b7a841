/*
 * Runs a tween as a routine that adds up frame time, turns it into a rate and hands that to a step
 * function until the shaped rate reaches 1.
 */
#include "framework/Common/Tween.h"

#include "engine/core/Time.h"
#include "engine/core/scene/Component.h"

namespace Velmora {

namespace {

float RateAt(float elapsed, const TweenTiming& timing) {
    if (timing.duration > 0) {
        return Engine::Clamp01(elapsed / timing.duration);
    }
    // What takes no time is over even while the clock stands still.
    return elapsed > 0 && elapsed < timing.shortest ? elapsed / timing.shortest : 1;
}

} // namespace

Engine::Routine RunTween(TweenTiming timing, std::function<void(float rate)> step, Callback onFinish) {
    float elapsed = 0;
    float rate = 0;
    while (rate < 1) {
        elapsed += timing.clock == TweenTiming::Clock::Game ? Engine::Time::Delta() : Engine::Time::RealDelta();
        rate = timing.shape.Evaluate(RateAt(elapsed, timing));
        step(rate);
        co_await Engine::NextFrame{};
    }
    if (onFinish) {
        onFinish();
    }
}

void Restart(Engine::Component& owner, Engine::RoutineHandle& cor, Engine::Routine routine) {
    // Stopped before the assignment, since afterwards `cor` refers to the new routine.
    cor.Stop();
    cor = owner.StartRoutine(std::move(routine));
}

} // namespace Velmora
