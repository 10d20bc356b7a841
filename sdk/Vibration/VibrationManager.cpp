/*
 * Chooses a vibration back end at start-up and passes requests to it while the player's switch is
 * on. `Init` loads the switch and tries back ends from the most capable down; `SetVibrator` can
 * replace the result later. Until one is installed, requests do nothing and `Vibrate` returns
 * false.
 */
#include "sdk/Vibration/VibrationManager.h"

#include "sdk/Storages/EncryptedPrefs.h"
#include "sdk/Vibration/AndroidVibrator.h"

namespace Zandrix::Vibration {

void VibrationManager::Describe(Engine::Fields<VibrationManager>& fields) {
    fields.Add("enableDefault", &VibrationManager::enableDefault)
        .Add("androidVibrator", &VibrationManager::androidVibrator)
        .Add("iosVibrator", &VibrationManager::iosVibrator);
}

void VibrationManager::Init() {
    if (isInitialized) {
        return;
    }
    isInitialized = true;
    enable = IOUtility::EncryptedPrefs::LoadEncryptedBool(VibrationKey, enableDefault);

    // Leaves a back end installed earlier through `SetVibrator` in place.
    if (androidVibrator == AndroidVibratorType::Others) {
        return;
    }
    if (androidVibrator == AndroidVibratorType::Advanced) {
        Install(std::make_unique<AndroidVibratorAdvanced>());
    }
    // True as well when nothing is installed yet, which is how `Normal` gets here. On Android
    // level 24 the advanced back end needs 26, so this one replaces it.
    if (!IsSupported()) {
        Install(std::make_unique<AndroidVibrator>());
    }
    if (!IsSupported()) {
        Install(std::make_unique<Vibrator>());
    }
}

void VibrationManager::SetEnable(bool value) {
    enable = value;
    IOUtility::EncryptedPrefs::SaveEncryptedBool(VibrationKey, value);
}

bool VibrationManager::Vibrate(VibrationType type) {
    return enable && vibrator && vibrator->Vibrate(type);
}

void VibrationManager::Cancel() {
    if (enable && vibrator) {
        vibrator->Cancel();
    }
}

bool VibrationManager::SetVibrator(std::unique_ptr<Vibrator> backEnd) {
    Install(std::move(backEnd));
    if (!IsSupported()) {
        Engine::Log::Warning("The vibrator is not supported: {}", GetVibratorName());
    }
    return IsSupported();
}

void VibrationManager::Install(std::unique_ptr<Vibrator> backEnd) {
    vibrator = std::move(backEnd);
    if (vibrator) {
        // Support is known only after this call, so callers test `IsSupported` afterwards.
        vibrator->Init();
    }
}

} // namespace Zandrix::Vibration
