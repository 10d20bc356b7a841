#pragma once

#include "platform/AppOpenAdService.h"
#include "sdk/Ads/Mediation/AdMediation.h"

#include <chrono>

namespace Zandrix::Ads {

/// Keeps one app-open ad: loads it, knows when it has gone stale, and shows it. Main thread only, as its events are.
class AdmobAppOpenAds {
public:
    static constexpr std::chrono::hours ShelfLife{4};

    /// Whether an ad is held and still fresh.
    bool IsAvailable() const;

    /// Does nothing while an ad is loading, fresh or on the screen.
    void Load();
    void Show();
    void Destroy();

    AdMediation::UnitEvent OnLoaded;
    AdMediation::UnitEvent OnShown;
    AdMediation::UnitEvent OnClicked;
    AdMediation::UnitEvent OnHidden;
    AdMediation::RevenueEvent OnRevenuePaid;
    AdMediation::FailureEvent OnFailedToLoad;
    AdMediation::FailureEvent OnFailedToPlay;

private:
    using AdState = AdMediation::AdState;

    void Hold(std::shared_ptr<Platform::AppOpenAd> ad);
    Platform::AppOpenAd::Callbacks MakeCallbacks();

    std::shared_ptr<Platform::AppOpenAd> appOpenAd;
    std::chrono::local_time<std::chrono::system_clock::duration> expireTime;
    AdState state = AdState::Idle;
};

} // namespace Zandrix::Ads
