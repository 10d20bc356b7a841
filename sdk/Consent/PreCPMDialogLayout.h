#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "sdk/UI/Layout/RectLayoutContainer.h"

#include <vector>

namespace Zandrix::Consent {

/// Gives the pre-consent dialog its "Mobile" or its "Tablet" look, by the size of the display.
class PreCPMDialogLayout : public Engine::Component {
public:
    static void Describe(Engine::Fields<PreCPMDialogLayout>& fields);

private:
    void OnEnable() override;

    Engine::Ref<UI::RectLayoutContainer> rects;
    std::vector<Engine::Ref<Engine::Image>> roundeds;
    std::vector<Engine::Ref<Engine::Text>> texts;
};

} // namespace Zandrix::Consent
