#pragma once

#include "platform/AdMediationService.h"
#include "services/ads/HouseAdView.h"

namespace Services {

/// A slim house ad along one edge of the safe area.
class HouseBanner : public HouseAdView {
public:
    static void Describe(Engine::Fields<HouseBanner>& fields);

    /// An inactive banner that outlasts the scene.
    static Engine::Ref<HouseBanner> Create();

    void Place(Platform::BannerPosition position);
    void SetBackgroundColor(Engine::Color color) { strip->SetColor(color); }

    /// Called whenever the banner has been on the screen long enough to be due for another ad.
    std::function<void()> onDue;

private:
    void OnUpdate() override;

    Engine::Ref<Engine::Image> strip;      ///< As wide as the screen.
    Engine::Ref<Engine::RectTransform> ad; ///< Within the strip.
    float refreshSeconds = 60;

    float age = 0;
};

} // namespace Services
