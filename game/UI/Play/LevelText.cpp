/*
 * Writes the level's name in the current language each time the label is activated or
 * UpdateContent is called.
 */
#include "game/UI/Play/LevelText.h"

#include "framework/Common/LevelManager.h"
#include "game/Common/Language/LanguageTranslater.h"
#include "game/Common/ThisGameManager.h"
#include "game/Common/ThisStageManager.h"

#include <fmt/core.h>

void LevelText::OnActivate() {
    TextParts::OnActivate();
    UpdateContent();
}

void LevelText::UpdateContent() {
    using enum LanguageTranslater::WordId;
    const LanguageTranslater& words = LanguageTranslater::Instance();
    const ThisStageManager& stages = ThisStageManager::GetInstance();
    // Grouping is tested first, so a bonus stage in grouped play shows the group's number as well.
    // Group ids count from 0, so id 0 reads as 1.
    if (ThisGameManager::GetInstance().StageIsGrouping()) {
        UpdateText(fmt::format("{}{}", words.GetText(Level), stages.CurrentGroupId() + 1));
    } else if (stages.IsBonusStage()) {
        UpdateText(words.GetText(BonusLevel));
    } else {
        UpdateText(fmt::format("{}{}", words.GetText(Level), Velmora::LevelManager::Instance().ShownCurrentLevel()));
    }
}
