#pragma once

#include "engine/ui/input/PointerEvent.h"
#include "framework/ui/Parts/ImageParts.h"

namespace Velmora {

/// An image that answers a tap with a light pulse.
class IconParts : public ImageParts, public Engine::IPointerClickHandler {
public:
    static void Describe(Engine::Fields<IconParts>& fields);

    void OnPointerClick(const Engine::PointerEvent& /*data*/) override { OnClick(); }
    virtual void OnClick();

private:
    bool vibrateOnTap = true;
};

} // namespace Velmora
