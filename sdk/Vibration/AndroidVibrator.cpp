/*
 * Translates vibration types into timed pulses for the platform's vibrator. `Vibrate` asks the
 * virtual `EffectOf`, so the advanced class reuses the playing and cancelling code and only adds
 * strength and usage to the same timings. `Init` must run first, since it settles whether the
 * device is supported.
 */
#include "sdk/Vibration/AndroidVibrator.h"

#include "engine/core/App.h"

namespace Zandrix::Vibration {

using namespace std::chrono_literals;
using Effect = Platform::Vibrator::Effect;

void AndroidVibrator::Init() {
    isSupported = Engine::CurrentDevice().Info().os == Platform::Os::Android &&
                  Engine::Service<Platform::Vibrator>().HasService();
}

bool AndroidVibrator::Vibrate(VibrationType type) {
    if (isSupported) {
        Engine::Service<Platform::Vibrator>().Vibrate(EffectOf(type));
    }
    return isSupported;
}

void AndroidVibrator::Cancel() {
    if (isSupported) {
        Engine::Service<Platform::Vibrator>().Cancel();
    }
}

Effect AndroidVibrator::EffectOf(VibrationType type) const {
    switch (type) {
    case VibrationType::SelectionChange:
        return {{15ms}};
    case VibrationType::ImpactLight:
        return {{20ms}};
    case VibrationType::ImpactMedium:
        return {{30ms}};
    case VibrationType::ImpactHeavy:
        return {{40ms}};
    case VibrationType::NotificationSuccess:
        // Longer lists alternate pause and pulse, starting with a pause: no wait, 15 ms on, 60 ms
        // off, 15 ms on. A single entry is one pulse.
        return {{0ms, 15ms, 60ms, 15ms}};
    case VibrationType::NotificationWarning:
        return {{0ms, 15ms, 120ms, 15ms}};
    case VibrationType::NotificationFailure:
        return {{0ms, 15ms, 50ms, 15ms, 50ms, 20ms}};
    case VibrationType::DefaultVibrate:
        break;
    }
    // Also catches values outside the enum.
    return {{1000ms}};
}

void AndroidVibratorAdvanced::Init() {
    // The base call assigns `isSupported` afresh, so the level test has to come after it.
    AndroidVibrator::Init();
    sdkLevel = Engine::CurrentDevice().Info().osLevel;
    isSupported = isSupported && sdkLevel >= MinSdkForAdvanced;
}

Effect AndroidVibratorAdvanced::EffectOf(VibrationType type) const {
    Effect effect = AndroidVibrator::EffectOf(type);
    const std::size_t count = effect.timings.size();
    for (std::size_t index = 0; index < count; ++index) {
        // Odd positions are pulses, so four timings get the amplitudes 0, 45, 0, 45. A lone timing
        // is itself the pulse and gets 45.
        const bool isPulse = count == 1 || index % 2 == 1;
        effect.amplitudes.push_back(isPulse ? Amplitude : 0);
    }
    // Attributes are passed only from the level after the one that introduced them.
    if (sdkLevel > MinSdkForAttributes) {
        effect.usage = Platform::Vibrator::Usage::Media;
    }
    return effect;
}

} // namespace Zandrix::Vibration
