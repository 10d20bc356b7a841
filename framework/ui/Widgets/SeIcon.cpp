/*
 * Keeps three things in step: the sound setting in Config, the picture on the button and the
 * stored preference.
 */
#include "framework/ui/Widgets/SeIcon.h"

#include "framework/Common/Config.h"
#include "sdk/Storages/EncryptedPrefs.h"

namespace Velmora {

namespace Prefs = Zandrix::IOUtility::EncryptedPrefs;

void SeIcon::Describe(Engine::Fields<SeIcon>& fields) {
    fields.Include<ButtonParts>()
        .Add("enableState", &SeIcon::enableState)
        .Add("disableState", &SeIcon::disableState)
        .Add("activeColor", &SeIcon::activeColor)
        .Add("deactiveColor", &SeIcon::deactiveColor)
        .Add("content", &SeIcon::content);
}

void SeIcon::OnActivate() {
    ButtonParts::OnActivate();
    // Sound is on when no choice has been stored yet.
    Apply(Prefs::LoadEncryptedBool(key, true));
}

void SeIcon::ChangeMode() {
    // The new state is the opposite of the one in force in Config, not of the stored one.
    const bool isOn = !Config::Instance().CanPlaySound();
    Apply(isOn);
    Prefs::SaveEncryptedBool(key, isOn);
}

void SeIcon::Apply(bool isOn) {
    Config::Instance().SetCanPlaySound(isOn);
    UpdateState(isOn);
}

} // namespace Velmora
