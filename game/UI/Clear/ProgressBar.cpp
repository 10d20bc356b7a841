#include "game/UI/Clear/ProgressBar.h"

#include "framework/Common/VelmoraMath.h"
#include "sdk/Storages/EncryptedPrefs.h"

#include <fmt/core.h>

namespace EncryptedPrefs = Zandrix::IOUtility::EncryptedPrefs;

void ProgressBar::Load() {
    rate = EncryptedPrefs::LoadEncryptedFloat(Key);
    progressViewer->Prepare();
    progressViewer->UpdateFillAmount(GetPercent());
}

void ProgressBar::Save() const {
    EncryptedPrefs::SaveEncryptedFloat(Key, rate);
}

void ProgressBar::Reset() {
    rate = 0;
    Save();
}

void ProgressBar::UpdateProgress() {
    progressViewer->UpdateFillAmount(GetPercent());
    progressViewer->UpdateProgressText(fmt::format("{}%", Velmora::VelmoraMath::ConvertRateToPercent(GetPercent())));
}

bool ProgressBar::UpdateProgress(float additionalAmount, float duration) {
    rate = std::min(rate + additionalAmount, Full);
    progressViewer->UpdateFillAmount(GetPercent(), duration);
    willFull = rate >= Full;
    if (!willFull) {
        Save();
    }
    return willFull;
}
