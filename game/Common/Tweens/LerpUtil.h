#pragma once

#include "engine/core/math/Curve.h"
#include "engine/core/scene/Component.h"

#include <functional>

/// Routines that call an action with a progress: at once with 0, in each later frame with the eased share of the
/// duration that has passed, and last with exactly 1. A duration of 0 or less gives only the last call.
namespace LerpUtil {

using Action = std::function<void(float progress)>;
using Ease = std::function<float(float elapsed, float duration)>;

Engine::Routine CommonLerp(float duration, Action action, Ease ease);
Engine::Routine Lerp(float duration, Action action);
Engine::Routine LerpCircInOut(float duration, Action action);
Engine::Routine LerpSignInOut(float duration, Action action);
Engine::Routine LerpSineIn(float duration, Action action);
Engine::Routine LerpSineOut(float duration, Action action);
Engine::Routine LerpInOutCubic(float duration, Action action);
Engine::Routine LerpByCurve(float duration, const Engine::Curve& curve, Action action);
/// Steps at the end of each frame.
Engine::Routine LateLerp(float duration, Action action);
/// Steps every `interval` seconds.
Engine::Routine LerpInterval(float duration, float interval, Action action);

// These start a routine on `runner`.
void StartLerp(Engine::Component& runner, float duration, Action action);
void DelayStart(Engine::Component& runner, float delay, std::function<void()> action);
void Delay1FrameStart(Engine::Component& runner, std::function<void()> action);
/// Swells the object to `scaleRate` times its size and back.
void ExpandButton(Engine::Component& runner, Engine::SceneObject& button, float scaleRate, float expandDuration);

} // namespace LerpUtil
