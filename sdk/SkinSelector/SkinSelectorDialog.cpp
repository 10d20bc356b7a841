/*
 * Shows the picture and name of one skin, with the progress of its achievement if it has one. Show
 * sets everything anew, so one dialog can serve many skins in turn.
 */
#include "sdk/SkinSelector/SkinSelectorDialog.h"

namespace Zandrix::User::UI {

void SkinSelectorDialog::Describe(Engine::Fields<SkinSelectorDialog>& fields) {
    fields.Add("thumbnail", &SkinSelectorDialog::thumbnail)
        .Add("label", &SkinSelectorDialog::label)
        .Add("progressGauge", &SkinSelectorDialog::progressGauge)
        .Action("Hide", &SkinSelectorDialog::Hide);
}

void SkinSelectorDialog::Show(const Skin& skin) {
    Owner().SetActive(true);
    thumbnail->SetSprite(skin.Thumbnail());
    label->SetText(skin.Name());

    const AchievementBase* achievement = skin.Achievement();
    // Set in both directions, because a gauge hidden for one skin must come back for the next.
    progressGauge->Owner().SetActive(achievement != nullptr);
    if (achievement) {
        progressGauge->SetRatio(achievement->ProgressRatio());
        progressGauge->SetLabel(achievement->RatioText());
    }
}

} // namespace Zandrix::User::UI
