#pragma once

#include "sdk/Common/SettingsObject.h"
#include "sdk/Vibration/Vibrator.h"

#include <memory>
#include <string_view>

namespace Zandrix::Vibration {

/// With `Others`, the app installs a back end of its own; until it does, nothing vibrates.
enum class AndroidVibratorType { Normal = 0, Advanced = 1, Others = 2 };
enum class iOSVibratorType { Normal = 0, Advanced = 1, Others = 2 };

/// Plays haptic patterns through the best back end that the device has, and keeps the player's switch.
class VibrationManager : public SettingsObject<VibrationManager> {
public:
    using VibrationType = Vibration::VibrationType;

    static constexpr std::string_view VibrationKey = "Vibration";

    static void Describe(Engine::Fields<VibrationManager>& fields);

    void Init() override;

    bool Enable() const { return enable; }
    /// For this run only.
    void Enable(bool value) { enable = value; }
    /// Stores the switch too.
    void SetEnable(bool value);

    /// Tells whether the device was made to vibrate.
    bool Vibrate(VibrationType type);
    void Cancel();

    bool IsSupported() const { return vibrator && vibrator->IsSupported(); }
    /// Installs and initialises another back end, and tells whether it is supported.
    bool SetVibrator(std::unique_ptr<Vibrator> backEnd);
    std::string_view GetVibratorName() const { return vibrator ? vibrator->Name() : "None"; }

private:
    void Install(std::unique_ptr<Vibrator> backEnd);

    bool enableDefault = true; ///< The switch, while none is stored.
    AndroidVibratorType androidVibrator = AndroidVibratorType::Advanced;
    iOSVibratorType iosVibrator = iOSVibratorType::Advanced;

    bool enable = false;
    std::unique_ptr<Vibrator> vibrator;
};

} // namespace Zandrix::Vibration
