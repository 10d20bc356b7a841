#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "sdk/Ads/UI/PreAdsDialogAnimation.h"

/// The game's pre-ads dialog: the mascot Ondrelle slides in above a few words on why there are ads.
class CranvoxPreAdsDialogAnimation : public Zandrix::Ads::UI::PreAdsDialogAnimation {
public:
    static void Describe(Engine::Fields<CranvoxPreAdsDialogAnimation>& fields);

    void OnShown(Zandrix::Ads::AdType type, float delay) override;

private:
    void OnCreate() override;

    void SetLabels() const;
    void ShowOndrelle();

    Engine::Ref<Engine::RectTransform> ondrelleBackground; ///< Carries the mascot.
    Engine::Ref<Engine::Image> ondrelle;
    Engine::Ref<Engine::Text> mainLabel;
    Engine::Ref<Engine::Text> subLabel;
};
