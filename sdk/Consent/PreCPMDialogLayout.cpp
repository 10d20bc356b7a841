/*
 * Each time the component is enabled, it measures the display and applies one of two constant
 * looks to the container, texts and images held in its registered fields. Nothing watches the size
 * in between, so a change of display takes effect at the next enabling.
 */
#include "sdk/Consent/PreCPMDialogLayout.h"

#include "sdk/Common/ScreenUtility.h"

namespace Zandrix::Consent {

namespace {

struct Look {
    std::string_view layout;
    int fontSize;
    float pixelsPerUnitMultiplier;
};

constexpr Look Mobile{"Mobile", 40, 1};
constexpr Look Tablet{"Tablet", 32, 1.5f};
constexpr float SmallestTabletInches = 6.2f;

} // namespace

void PreCPMDialogLayout::Describe(Engine::Fields<PreCPMDialogLayout>& fields) {
    fields.Add("rects", &PreCPMDialogLayout::rects)
        .Add("roundeds", &PreCPMDialogLayout::roundeds)
        .Add("texts", &PreCPMDialogLayout::texts);
}

void PreCPMDialogLayout::OnEnable() {
    // The limit itself belongs to the tablet: 6.1 inches gives Mobile, 6.2 gives Tablet.
    const Look& look = ScreenUtility::GetDisplayInchSize() < SmallestTabletInches ? Mobile : Tablet;
    rects->ApplyLayout(look.layout);
    for (const auto& text : texts) {
        text->SetFontSize(look.fontSize);
    }
    for (const auto& image : roundeds) {
        image->SetPixelsPerUnitMultiplier(look.pixelsPerUnitMultiplier);
    }
}

} // namespace Zandrix::Consent
