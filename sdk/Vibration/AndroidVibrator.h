#pragma once

#include "platform/Vibrator.h"
#include "sdk/Vibration/Vibrator.h"

namespace Zandrix::Vibration {

/// Plays each type's pulses at the device's own strength.
class AndroidVibrator : public Vibrator {
public:
    std::string_view Name() const override { return "AndroidVibrator"; }
    void Init() override;
    bool Vibrate(VibrationType type) override;
    void Cancel() override;

protected:
    virtual Platform::Vibrator::Effect EffectOf(VibrationType type) const;
};

/// Plays them gently, on systems that can set the strength.
class AndroidVibratorAdvanced : public AndroidVibrator {
public:
    static constexpr int Amplitude = 45; ///< Of 255.
    static constexpr int MinSdkForAdvanced = 26;
    static constexpr int MinSdkForAttributes = 33;

    std::string_view Name() const override { return "AndroidVibratorAdvanced"; }
    void Init() override;

private:
    Platform::Vibrator::Effect EffectOf(VibrationType type) const override;

    int sdkLevel = 0;
};

} // namespace Zandrix::Vibration
