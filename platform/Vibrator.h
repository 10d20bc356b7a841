#pragma once

#include <chrono>
#include <vector>

namespace Platform {

class Vibrator {
public:
    enum class Usage { Unspecified = 0, Media = 1 };

    struct Effect {
        /// One duration is a single pulse. More are pauses and pulses in turn, played once.
        std::vector<std::chrono::milliseconds> timings;
        /// One for each timing, in 0..255; none for the device's own strength. Needs API level 26.
        std::vector<int> amplitudes{};
        Usage usage = Usage::Unspecified; ///< Needs API level 33.
    };

    virtual ~Vibrator() = default;

    /// Whether the system hands out its vibrator service, which `Vibrate` and `Cancel` need.
    virtual bool HasService() const = 0;
    virtual void Vibrate(const Effect& effect) = 0;
    virtual void Cancel() = 0;
    /// The one buzz that every handheld has.
    virtual void VibrateDefault() = 0;
};

} // namespace Platform
