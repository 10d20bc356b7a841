#pragma once

#include "engine/core/scene/Component.h"

namespace Zandrix::Ads::UI {

/// What a development build shows in place of a full-screen ad.
class DummyAdsScreen : public Engine::Component {
public:
    enum class AdType { Interstitial = 0, Rewarded = 1, AppOpen = 2 };

    static void Describe(Engine::Fields<DummyAdsScreen>& fields) {
        fields.Action("OnClickCloseButton", &DummyAdsScreen::OnClickCloseButton);
    }

    void Show(AdType shownType);
    void Hide() { Owner().SetActive(false); }
    /// Only when it stands in for that type.
    void Hide(AdType hiddenType);

    void OnClickCloseButton();

private:
    void OnCreate() override;

    AdType type = AdType::Interstitial;
};

} // namespace Zandrix::Ads::UI
