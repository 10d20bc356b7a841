#pragma once

#include <string_view>

namespace Zandrix::Vibration {

enum class VibrationType {
    SelectionChange = 0,
    ImpactLight = 1,
    ImpactMedium = 2,
    ImpactHeavy = 3,
    NotificationSuccess = 4,
    NotificationWarning = 5,
    NotificationFailure = 6,
    DefaultVibrate = 7,
};

/// A way to make the device vibrate. This one, the last resort, gives the same buzz for every type.
class Vibrator {
public:
    virtual ~Vibrator() = default;

    virtual std::string_view Name() const { return "Vibrator"; }
    /// Finds out whether the device supports it.
    virtual void Init() { isSupported = true; }
    /// Tells whether it did.
    virtual bool Vibrate(VibrationType type);
    virtual void Cancel() {}

    bool IsSupported() const { return isSupported; }

protected:
    bool isSupported = false;
};

/// No host offers the haptics of iOS, so this and its advanced form are never supported.
class IosVibrator : public Vibrator {
public:
    std::string_view Name() const override { return "IosVibrator"; }
    void Init() override {}
    bool Vibrate(VibrationType /*type*/) override { return false; }
};

class IosVibratorAdvanced : public IosVibrator {
public:
    std::string_view Name() const override { return "IosVibratorAdvanced"; }
};

} // namespace Zandrix::Vibration
