#pragma once

#include "framework/ui/Parts/ImageParts.h"
#include "framework/ui/Texts/TextParts.h"

namespace Velmora {

/// One of the three pieces of a level gauge: an image over its shadow, perhaps with a number.
class GaugeBlock : public GuiParts {
public:
    static void Describe(Engine::Fields<GaugeBlock>& fields) {
        fields.Include<GuiParts>()
            .Add("blockImage", &GaugeBlock::blockImage)
            .Add("shadowImage", &GaugeBlock::shadowImage);
    }

    void UpdateText(std::string_view str) { BlockText().UpdateText(str); }
    void ChangeColor(Engine::Color color) override { blockImage->ChangeColor(color); }
    void ChangeTextColor(Engine::Color color) { BlockText().ChangeTextColor(color); }
    void ChangeShadowColor(Engine::Color color) { shadowImage->ChangeColor(color); }

private:
    /// Inactive ones count: a panel activates the gauge before the texts below it.
    TextParts& BlockText() const { return *GetComponentBelow<TextParts>(Engine::Search::All); }

    Engine::Ref<ImageParts> blockImage;
    Engine::Ref<ImageParts> shadowImage;
};

} // namespace Velmora
