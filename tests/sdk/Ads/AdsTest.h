#pragma once

#include "sdk/Ads/AdManager.h"
#include "services/ads/LocalAdMediation.h"
#include "tests/support/SdkTest.h"

/// The shipped ad settings over the local services, with a load queue that ticks ten times a second and no banner.
class AdsTest : public SdkTest {
protected:
    using AdManager = Zandrix::Ads::AdManager;
    using AdType = Zandrix::Ads::AdType;
    using Error = AdManager::Error;
    using Texts = std::vector<std::string>;

    static constexpr double RewardedSeconds = 5.2;

    void SetUp() override;
    void Prepare() override;

    static AdManager& Ads() { return AdManager::Instance(); }
    static Services::LocalAdMediation& Mediation() { return Local<Services::LocalAdMediation>(); }

    /// Changes the settings; before the manager's first use.
    void Configure(std::string_view patch) { PatchAsset("Settings/AdManager", patch); }
    /// Starts the SDK, and runs until the ad units are up.
    void Start();
    /// Also waits for an interstitial and a video, and forgets the events so far.
    void StartAndLoad();
    /// Waits until the ad can be closed, closes it, and lets the reports arrive.
    void CloseAd();

    // Callbacks that add to `outcomes`: "success", "reward", or the name of the error.
    Zandrix::Ads::AdCallback Success();
    Zandrix::Ads::AdRewardCallback Reward();
    Zandrix::Ads::AdFailureCallback Failure();

    /// The analytics events that begin with `prefix`, each as its name and values: "ad_reward_end Skip True".
    Texts Events(std::string_view prefix) const;
    /// The units of that format that the service was asked to load.
    Texts LoadedUnits(std::string_view format = {});

    Texts outcomes;
    Texts events;
};
