#pragma once

#include "framework/ui/Parts/ButtonParts.h"

/// An unseen button over the whole stage, whose tap starts play. The retry button shows only after it.
class FirstTapWatcher : public Velmora::ButtonParts, public Engine::IPointerDownHandler {
public:
    static void Describe(Engine::Fields<FirstTapWatcher>& fields) {
        fields.Include<ButtonParts>().Add("retryButton", &FirstTapWatcher::retryButton);
    }

    void Activate() override;
    void OnClick() override;

    /// The first touch is as a rule a drag, which may decide the stage before the finger lifts.
    void OnPointerDown(const Engine::PointerEvent& data) override { OnPointerClick(data); }

private:
    Engine::Ref<Velmora::ButtonParts> retryButton;
};
