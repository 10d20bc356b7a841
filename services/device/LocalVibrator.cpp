/*
 * Turns each vibration into a journal entry and plays nothing.
 */
#include "services/device/LocalVibrator.h"

namespace Services {

void LocalVibrator::Vibrate(const Effect& effect) {
    journal.Append("vibrate", [&effect](const Engine::Writer& entry) {
        const Engine::Writer timings = entry.Member("timings");
        timings.BeginList();
        for (const std::chrono::milliseconds timing : effect.timings) {
            timings.Element().SetInteger(timing.count());
        }
        // Empty amplitudes and an unspecified usage are left out, so an entry shows just what the
        // effect set; the timings are listed even when empty.
        if (!effect.amplitudes.empty()) {
            entry.Member("amplitudes").Set(effect.amplitudes);
        }
        if (effect.usage != Usage::Unspecified) {
            entry.Member("usage").SetString(Engine::EnumName(effect.usage));
        }
    });
}

} // namespace Services
