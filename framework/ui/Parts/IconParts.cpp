/*
 * Gives a light vibration on a tap while `vibrateOnTap` is set; an override of OnClick must call
 * this one to keep it.
 */
#include "framework/ui/Parts/IconParts.h"

#include "framework/Common/VelmoraVibration.h"

namespace Velmora {

void IconParts::Describe(Engine::Fields<IconParts>& fields) {
    fields.Include<ImageParts>().Add("vibrateOnTap", &IconParts::vibrateOnTap);
}

void IconParts::OnClick() {
    if (vibrateOnTap) {
        VelmoraVibration::Instance().LightVibrate();
    }
}

} // namespace Velmora
