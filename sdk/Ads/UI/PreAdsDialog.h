#pragma once

#include "engine/core/scene/Component.h"
#include "sdk/Ads/AdCallbacks.h"
#include "sdk/Ads/AdType.h"

#include <memory>
#include <string_view>

namespace Zandrix::Ads::UI {

/// A short notice before a full-screen ad that the player did not ask for. It stays behind the ad until that ends,
/// with a close button as the way out should the ad never come.
class PreAdsDialog : public Engine::Component {
public:
    static void Describe(Engine::Fields<PreAdsDialog>& fields);

    float Delay() const { return delay; }
    bool IsShown() const { return isShown; }

    // As those of `AdManager`, but `onStart` runs when the notice appears. One request at a time: a second one fails
    // with `FailedToPlay`.
    void ShowInterstitial(AdCallback onSuccess, AdFailureCallback onFailure, AdCallback onStart);
    void ShowInterstitialWithKey(std::string_view key, AdCallback onSuccess, AdFailureCallback onFailure,
                                 AdCallback onStart);
    void ShowAppOpenAd(AdCallback onSuccess, AdFailureCallback onFailure, AdCallback onStart);
    void ShowAppOpenAdWithKey(std::string_view key, AdCallback onSuccess, AdFailureCallback onFailure,
                              AdCallback onStart);

    virtual void Show();
    virtual void StartAd();
    virtual void HideAll();

    /// Reports `FailedToPlay`. Should the ad show after all, its success is reported too, but not a failure.
    void OnClickCloseButton();

private:
    /// The failure callback of one request, emptied once it has been called: a caller hears of one failure at most.
    using Request = std::shared_ptr<AdFailureCallback>;

    /// Puts the notice up, unless `gate` or a request in progress refuses it.
    bool Begin(AdType type, AdError gate, const AdFailureCallback& onFailure, const AdCallback& onStart);
    /// Takes the notice down, if it is still up for that request.
    void End(const Request& ended);
    AdCallback ThenEnd(Request ended, AdCallback onSuccess);
    AdFailureCallback FailThenEnd(Request ended);

    float delay = 1; ///< Real seconds. At 0 the dialog never shows.
    Engine::Ref<Engine::SceneObject> closeButton;

    bool isShown = false;
    AdType adType = AdType::Interstitial;
    Request request; ///< The one that the notice is up for.
};

} // namespace Zandrix::Ads::UI
