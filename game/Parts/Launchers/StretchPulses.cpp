/*
 * Picks a pulse by stretch and by the frames since the last one; a band that is not due yet gives
 * way to a later one.
 */
#include "game/Parts/Launchers/StretchPulses.h"

#include <algorithm>

namespace {

constexpr float LeastFelt = 0.08f;

} // namespace

void StretchPulses::Update(std::span<const Band> bands, float stretch) {
    const auto due = std::ranges::find_if(
        bands, [this, stretch](const Band& band) { return stretch < band.limit && vibrateTiming >= band.frames; });
    if (stretch >= LeastFelt && due != bands.end()) {
        (Velmora::VelmoraVibration::Instance().*due->pulse)();
        vibrateTiming = 0;
    }
    // Runs after a reset too, so a band of 4 frames can pulse on every fourth update.
    ++vibrateTiming;
}
