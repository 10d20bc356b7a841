#pragma once

#include "framework/ui/Parts/GaugeParts.h"

/// The picture of the gauge toward the next skin.
class ProgressViewer : public Velmora::GaugeParts {
public:
    /// The picture counts as filled from 0.9 on.
    void Prepare() { maxValue = 0.9f; }
};

/// The stored percentage toward the next skin.
class ProgressBar : public Engine::Component {
public:
    static constexpr std::string_view Key = "ProgressData";
    static constexpr float Full = 100;

    static void Describe(Engine::Fields<ProgressBar>& fields) {
        fields.Add("progressViewer", &ProgressBar::progressViewer);
    }

    /// In 0..1.
    float GetPercent() const { return Engine::Clamp01(rate / Full); }
    bool IsActive() const { return progressViewer->IsActive(); }
    bool IsFull() const { return progressViewer->IsFilled(); }
    /// Whether the last addition filled it.
    bool WillFull() const { return willFull; }
    bool IsFullProgress(float amount) const { return rate + amount >= Full; }

    void Load();
    void Save() const;
    void Reset();
    void Hide() { progressViewer->Deactivate(); }
    void OnFull() {}

    /// Shows the percentage at once.
    void UpdateProgress();
    /// True when that fills it. A full gauge is not stored.
    bool UpdateProgress(float additionalAmount, float duration);

private:
    void OnStart() override { Load(); }

    Engine::Ref<ProgressViewer> progressViewer;
    float rate = 0; ///< 0..100.
    bool willFull = false;
};
