#pragma once

#include "framework/ui/Texts/TextParts.h"

namespace Velmora {

/// A text that fades in each time it is activated.
class FadeInText : public TextParts {
public:
    static void Describe(Engine::Fields<FadeInText>& fields) {
        fields.Include<TextParts>().Add("fadeDuration", &FadeInText::fadeDuration);
    }

    void OnActivate() override {
        TextParts::OnActivate();
        ChangeTextColor(InitColor().WithAlpha(InitColor().a - 1), InitColor(), fadeDuration);
    }

private:
    float fadeDuration = 0.5f;
};

} // namespace Velmora
