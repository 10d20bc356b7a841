#pragma once

#include "engine/core/Routine.h"
#include "engine/core/math/Curve.h"
#include "engine/core/math/Math.h"

#include <functional>

namespace Engine {
class Component;
} // namespace Engine

namespace Velmora {

/// What to do when something has ended. May be empty.
using Callback = std::function<void()>;

/// How the rate of a tween rises from 0 to 1.
struct TweenTiming {
    enum class Clock { Game = 0, Real = 1 };

    static constexpr float ShortestDuration = 0.001f;

    float duration = 0;
    float shortest = ShortestDuration; ///< Stands in for a duration of 0 or less.
    Clock clock = Clock::Game;
    Engine::Curve shape{}; ///< Applied to the rate. The tween goes on until the result reaches 1.
};

/// The routine under every tween. It calls `step` with the rate once a frame, the first time inside the call that
/// starts it and already one frame's time along, and calls `onFinish` on the frame after the rate reached 1.
Engine::Routine RunTween(TweenTiming timing, std::function<void(float rate)> step, Callback onFinish = {});

/// Starts the routine on `owner` in place of the one that `cor` holds, which ends without its `onFinish`.
void Restart(Engine::Component& owner, Engine::RoutineHandle& cor, Engine::Routine routine);

/// From `start` to `end` along the curve, which cannot take it past either.
template <class T>
T Along(const Engine::Curve& curve, float rate, const T& start, const T& end) {
    return Engine::Lerp(start, end, curve.Evaluate(rate));
}

} // namespace Velmora
