#pragma once

#include "framework/ui/Parts/ButtonParts.h"

/// An unseen button over the whole stage, whose tap starts play. The retry button shows only after it.
class FirstTapWatcher : public Velmora::ButtonParts {
public:
    static void Describe(Engine::Fields<FirstTapWatcher>& fields) {
        fields.Include<ButtonParts>().Add("retryButton", &FirstTapWatcher::retryButton);
    }

    void Activate() override;
    void OnClick() override;

private:
    Engine::Ref<Velmora::ButtonParts> retryButton;
};
