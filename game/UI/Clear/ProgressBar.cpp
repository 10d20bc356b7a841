/*
 * Keeps the gauge's percentage in memory, in encrypted storage and in its picture. Load runs at
 * start and brings the stored value into 0..100; each later addition is capped, drawn and, short
 * of full, saved.
 */
#include "game/UI/Clear/ProgressBar.h"

#include "engine/core/Log.h"
#include "framework/Common/VelmoraMath.h"
#include "sdk/Storages/EncryptedPrefs.h"

#include <fmt/core.h>

namespace EncryptedPrefs = Zandrix::IOUtility::EncryptedPrefs;

void ProgressBar::Load() {
    const float stored = EncryptedPrefs::LoadEncryptedFloat(Key);
    // A damaged value, one that is not a number included, must not keep the gauge from ever filling.
    rate = stored > 0 ? std::min(stored, Full) : 0;
    // NaN differs from every number, so it is logged here too.
    if (rate != stored) {
        Engine::Log::Warning("ProgressBar: the stored \"{}\" is {}; taking it as {}", Key, stored, rate);
    }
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
    // From a stored 80, adding 20 leaves 80 in storage until Reset writes 0, so quitting in
    // between does not lose the fill.
    if (!willFull) {
        Save();
    }
    return willFull;
}
