#pragma once

#include "framework/ui/Texts/TextParts.h"

/// Names the level: its number, or in grouped play the group's.
class LevelText : public Velmora::TextParts {
public:
    void OnActivate() override;
    void UpdateContent();
};
