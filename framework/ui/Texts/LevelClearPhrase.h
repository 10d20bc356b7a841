#pragma once

#include "framework/ui/Texts/TextParts.h"

namespace Velmora {

/// The praise on a level-clear screen.
class LevelClearPhrase : public TextParts {
public:
    void OnActivate() override {
        TextParts::OnActivate();
        UpdateText("well done!");
    }
};

} // namespace Velmora
