/*
 * Counts due frames against a fixed schedule, so a late wake-up does not shift later frames.
 */
#include "host/desktop/FramePacer.h"

#include <algorithm>
#include <cstdint>

namespace Host {

void FramePacer::SetRate(int framesPerSecond) {
    if (framesPerSecond > 0) {
        rate = framesPerSecond;
    }
}

int FramePacer::TakeDueFrames(Clock::time_point now) {
    if (now < nextFrameTime) {
        return 0;
    }
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / rate;
    // At 50 frames a second and 45 ms late, 45 / 20 + 1 gives 3 frames, and the next falls due in
    // 15 ms. The schedule moves by the uncapped count, so frames beyond MaxFramesAtOnce are
    // dropped.
    const std::int64_t due = (now - nextFrameTime) / period + 1;
    nextFrameTime += due * period;
    return static_cast<int>(std::min<std::int64_t>(due, MaxFramesAtOnce));
}

} // namespace Host
