/*
 * Keeps three things in step: the game's vibration setting, the SDK's vibration manager and the
 * face of the button. Start-up and clicks both go through Apply, which writes the config, then the
 * manager, then repaints. Start-up applies the stored choice, a click the reverse of what the
 * config holds.
 */
#include "framework/ui/Widgets/VibrationIcon.h"

#include "framework/Common/Config.h"
#include "framework/Common/VelmoraVibration.h"
#include "sdk/Storages/EncryptedPrefs.h"
#include "sdk/Vibration/VibrationManager.h"

namespace Velmora {

namespace Prefs = Zandrix::IOUtility::EncryptedPrefs;

void VibrationIcon::Describe(Engine::Fields<VibrationIcon>& fields) {
    fields.Include<ButtonParts>()
        .Add("enableState", &VibrationIcon::enableState)
        .Add("disableState", &VibrationIcon::disableState)
        .Add("activeColor", &VibrationIcon::activeColor)
        .Add("deactiveColor", &VibrationIcon::deactiveColor);
}

void VibrationIcon::OnStart() {
    Apply(Prefs::LoadEncryptedBool(key, true));
}

void VibrationIcon::ChangeMode() {
    const bool isOn = !Config::Instance().CanPlayVibration();
    Apply(isOn);
    // Tested after Apply, so the buzz confirms switching on once the setting already allows it;
    // switching off stays silent.
    if (isOn) {
        VelmoraVibration::Instance().LightVibrate();
    }
}

void VibrationIcon::UpdateState(bool isOn) {
    buttonImage->ChangeImage(isOn ? enableState : disableState);
    buttonImage->ChangeColor(isOn ? activeColor : deactiveColor);
}

void VibrationIcon::Apply(bool isOn) {
    Config::Instance().SetCanPlayVibration(isOn);
    // This is also what stores the choice.
    Zandrix::Vibration::VibrationManager::Instance().SetEnable(isOn);
    UpdateState(isOn);
}

} // namespace Velmora
