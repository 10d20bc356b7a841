/*
 * Drives a bar and an optional percentage text. Setting a rate maps it into the range from
 * `minValue` to `maxValue` and moves the bar alone. The timed overload stores a start and an end
 * and runs a tween, whose steps update both the bar and the text.
 */
#include "framework/ui/Parts/GaugeParts.h"

#include "framework/Common/VelmoraMath.h"
#include "framework/ui/Texts/TextParts.h"

#include <fmt/core.h>

namespace Velmora {

namespace {

constexpr float ShortestFill = 0.01f;

} // namespace

void GaugeParts::Describe(Engine::Fields<GaugeParts>& fields) {
    fields.Include<ImageParts>()
        .Add("fillArea", &GaugeParts::fillArea)
        .Add("progressText", &GaugeParts::progressText)
        .Add("minValue", &GaugeParts::minValue)
        .Add("maxValue", &GaugeParts::maxValue);
}

void GaugeParts::Show() {
    ImageParts::Show();
    fillArea->Show();
    if (progressText) {
        progressText->Show();
    }
}

void GaugeParts::Hide() {
    ImageParts::Hide();
    fillArea->Hide();
    if (progressText) {
        progressText->Hide();
    }
}

void GaugeParts::UpdateProgressText(std::string_view message) {
    if (progressText) {
        progressText->UpdateText(message);
    }
}

void GaugeParts::ResetFillAmount() {
    // The text says 0% whatever the bar's lowest fill is: with `minValue` 0.1 the bar stands at
    // 0.1.
    fillArea->UpdateFillAmount(minValue);
    UpdateProgressText("0%");
}

void GaugeParts::UpdateFillAmount(float rate) {
    // With a range of 0.2 to 0.8, a rate of 0.25 fills the bar to 0.35.
    fillArea->UpdateFillAmount(Engine::Lerp(minValue, maxValue, rate));
}

void GaugeParts::UpdateFillAmount(float idealFillAmount, float duration, Callback onFinish) {
    startFillAmount = FillAmount();
    // Clamped before the comparison, so asking a full gauge at 1 for 1.5 starts nothing. Both ends
    // are stored even then, and a tween that is still running takes its next steps between them.
    endFillAmount = Engine::Clamp01(idealFillAmount);
    if (startFillAmount != endFillAmount) {
        RunTween<GaugeParts>(fillCor, {duration, ShortestFill}, {}, &GaugeParts::UpdateFillAmount, std::move(onFinish));
    }
}

void GaugeParts::UpdateFillAmount(const Engine::Curve& curve, float currentRate) {
    // Half way from 0.2 to 0.7 this gives 0.45.
    const float value = Along(curve, currentRate, startFillAmount, endFillAmount);
    UpdateFillAmount(value);
    UpdateProgressText(fmt::format("{}%", VelmoraMath::ConvertRateToPercent(value)));
}

} // namespace Velmora
