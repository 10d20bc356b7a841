/*
 * Gives access to the current app's `Clock`, and takes the time of day from the device instead.
 * `Now` and `Delta` switch to the fixed step's values while one runs, so the same game code works
 * in both kinds of hook.
 */
#include "engine/core/Time.h"

#include "engine/core/App.h"
#include "engine/core/Clock.h"

#include <cmath>
#include <stdexcept>

namespace Engine::Time {

double Now() {
    const Clock& clock = Clock::Instance();
    return clock.isInFixedStep ? clock.FixedNow() : clock.now;
}

float Delta() {
    const Clock& clock = Clock::Instance();
    return clock.isInFixedStep ? FixedDelta : static_cast<float>(clock.delta);
}

double RealNow() {
    return Clock::Instance().realNow;
}

float RealDelta() {
    return static_cast<float>(Clock::Instance().realDelta);
}

double FixedNow() {
    return Clock::Instance().FixedNow();
}

std::int64_t FrameCount() {
    return Clock::Instance().frameCount;
}

float Scale() {
    return Clock::Instance().scale;
}

void SetScale(float scale) {
    // Zero is allowed. NaN would pass the comparison with zero, so `isfinite` has to catch it.
    if (!std::isfinite(scale) || scale < 0) {
        throw std::invalid_argument("the time scale must be a number that is not negative");
    }
    Clock::Instance().scale = scale;
}

void SetHeld(bool held) {
    Clock::Instance().isHeld = held;
}

std::chrono::system_clock::time_point UtcNow() {
    return CurrentDevice().Now();
}

std::chrono::local_time<std::chrono::system_clock::duration> LocalNow() {
    // Adding to the local epoch turns the UTC duration into a local time: 23:30 with an offset of
    // two hours becomes 01:30 of the next day.
    return std::chrono::local_days{} + UtcNow().time_since_epoch() + CurrentDevice().Info().utcOffset;
}

} // namespace Engine::Time
