/*
 * Ties the first-tap button to the title screen, so that it takes taps just while the panel is up,
 * and refreshes the level's name at each activation.
 */
#include "game/UI/Play/TitlePanel.h"

#include "game/UI/Play/FirstTapWatcher.h"
#include "game/UI/Play/LevelText.h"

void TitlePanel::Describe(Engine::Fields<TitlePanel>& fields) {
    fields.Include<UIPanel>()
        .Add("firstTapWatcher", &TitlePanel::firstTapWatcher)
        .Add("levelText", &TitlePanel::levelText);
}

void TitlePanel::Activate() {
    UIPanel::Activate();
    firstTapWatcher->Activate();
    levelText->UpdateContent();
}

void TitlePanel::Deactivate() {
    UIPanel::Deactivate();
    firstTapWatcher->Deactivate();
}
