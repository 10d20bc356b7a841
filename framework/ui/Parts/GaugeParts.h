#pragma once

#include "framework/ui/Parts/ImageParts.h"

namespace Velmora {

class TextParts;

/// A frame with a bar that fills from `minValue` to `maxValue`, and perhaps the percentage.
class GaugeParts : public ImageParts {
public:
    static void Describe(Engine::Fields<GaugeParts>& fields);

    float MaxValue() const { return maxValue; }
    float FillAmount() const override { return fillArea->FillAmount(); }
    bool IsFilled() const { return maxValue <= FillAmount(); }

    void Show() override;
    void Hide() override;
    void UpdateProgressText(std::string_view message);

    void ResetFillAmount();
    void UpdateFullFillAmount() { fillArea->UpdateFillAmount(maxValue); }
    /// Leaves the text as it is.
    void UpdateFillAmount(float rate) override;
    /// A linear tween. When the gauge stands there already nothing runs, and `onFinish` is not called.
    void UpdateFillAmount(float idealFillAmount, float duration, Callback onFinish = {});
    /// One step of that tween.
    void UpdateFillAmount(const Engine::Curve& curve, float currentRate);

protected:
    Engine::Ref<ImageParts> fillArea;
    Engine::Ref<TextParts> progressText; ///< Optional.
    float minValue = 0;
    float maxValue = 1;

private:
    float startFillAmount = 0;
    float endFillAmount = 0;
    Engine::RoutineHandle fillCor;
};

} // namespace Velmora
