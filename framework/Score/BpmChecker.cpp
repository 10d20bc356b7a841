/*
 * Logs the rate of the events counted since the start call.
 */
#include "framework/Score/BpmChecker.h"

#include "engine/core/Time.h"

namespace Velmora {

void BpmChecker::StartMeasure() {
    Init();
    startTime = Engine::Time::Now();
}

void BpmChecker::EndMeasure() const {
    constexpr double SecondsPerMinute = 60;
    const double elapsed = Engine::Time::Now() - startTime;
    // 30 counts in 15 seconds give 60 / 15 * 30 = 120.
    Engine::Log::Info("bpm: {:g} time: {:g}", elapsed > 0 ? SecondsPerMinute / elapsed * count : 0, elapsed);
}

} // namespace Velmora
