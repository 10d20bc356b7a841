#pragma once

#include "framework/Common/VelmoraVibration.h"

#include <span>

/// Lets the finger feel how far something elastic is stretched, by pulses whose kind and pace change with the stretch.
class StretchPulses {
public:
    /// Below `limit`, this pulse is due so many frames after the last one.
    struct Band {
        float limit;
        int frames;
        bool (Velmora::VelmoraVibration::*pulse)();
    };

    /// Once a frame while it is held. Gives the first of the pulses that are due, if any.
    void Update(std::span<const Band> bands, float stretch);

private:
    int vibrateTiming = 0; ///< Frames since the last pulse.
};
