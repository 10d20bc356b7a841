#pragma once

#include <chrono>
#include <cstdint>

/// The clocks of the current app, in seconds.
namespace Engine::Time {

inline constexpr float FixedDelta = 1.f / 60;

/// Game time since the app started; inside a fixed step, the time of that step.
double Now();
/// Game time that this frame covers; inside a fixed step, `FixedDelta`.
float Delta();
/// Time since the app started, whatever the time scale.
double RealNow();
float RealDelta();
/// Game time of the latest fixed step.
double FixedNow();
/// 0 before the first frame.
std::int64_t FrameCount();

/// Game seconds to a real second.
float Scale();
void SetScale(float scale);
/// Stops game time, leaving the scale as it is, while something covers the game.
void SetHeld(bool held);

/// The time of day.
std::chrono::system_clock::time_point UtcNow();
std::chrono::local_time<std::chrono::system_clock::duration> LocalNow();

} // namespace Engine::Time
