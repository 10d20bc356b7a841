#pragma once

#include <cstdint>

namespace Engine {

/// What stands behind `Time`. The app winds it.
struct Clock {
    static constexpr double FixedStep = 1.0 / 60;
    /// Moments closer than this are the same, so that sums of frame times meet whole steps and waits.
    static constexpr double Tolerance = 1e-5;

    static Clock& Instance();

    void BeginFrame(double seconds);
    /// True, with the clock inside that step, when another fixed step is due.
    bool NextFixedStep();
    double FixedNow() const { return static_cast<double>(fixedStepCount) * FixedStep; }

    double now = 0;
    double delta = 0;
    double realNow = 0;
    double realDelta = 0;
    std::int64_t frameCount = 0;
    std::int64_t fixedStepCount = 0;
    float scale = 1;
    bool isHeld = false;
    bool isInFixedStep = false;
};

} // namespace Engine
