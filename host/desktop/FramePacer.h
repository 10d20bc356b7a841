#pragma once

#include <chrono>

namespace Host {

/// Says when frames fall due, so that they run at exactly the target rate whatever the display does.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Further behind than this, the game slows down rather than leaps ahead.
    static constexpr int MaxFramesAtOnce = 4;

    /// A rate below 1 is ignored.
    void SetRate(int framesPerSecond);
    double FrameSeconds() const { return 1.0 / rate; }

    Clock::time_point NextFrameTime() const { return nextFrameTime; }
    /// How many frames to run now: none when early, several when late.
    int TakeDueFrames(Clock::time_point now);
    /// Forgets the frames that were missed.
    void Restart(Clock::time_point now) { nextFrameTime = now; }

private:
    int rate = 60;
    Clock::time_point nextFrameTime;
};

} // namespace Host
