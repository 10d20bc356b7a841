#pragma once

#include "framework/ui/Texts/TextParts.h"

/// The title of the level-clear screen, which is set tighter in Japanese.
class LevelCompleteText : public Velmora::TextParts {
public:
    using TextParts::UpdateFont;
    void UpdateFont() override;
};
