/*
 * Moves scaled and real time on once a frame, then lets the caller draw off fixed steps until they
 * catch up with scaled time.
 */
#include "engine/core/Clock.h"

#include "engine/core/App.h"

namespace Engine {

Clock& Clock::Instance() {
    return AppLocal<Clock>();
}

void Clock::BeginFrame(double seconds) {
    ++frameCount;
    realDelta = seconds;
    realNow += realDelta;
    delta = isHeld ? 0 : seconds * scale;
    now += delta;
}

bool Clock::NextFixedStep() {
    // After a first frame of 0.05 s at scale 1, three steps are due: 3/60 is within 0.05, 4/60 is
    // not.
    isInFixedStep = FixedNow() + FixedStep <= now + Tolerance;
    if (isInFixedStep) {
        ++fixedStepCount;
    }
    return isInFixedStep;
}

} // namespace Engine
