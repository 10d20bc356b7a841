#pragma once

#include "engine/core/scene/Template.h"
#include "sdk/Ads/Mediation/AdIdSets.h"
#include "sdk/Analytics/DefaultEventKeys.h"
#include "sdk/Common/UnitTimeSpan.h"

#include <string>
#include <vector>

namespace Zandrix::Ads {

namespace UI {
class BannerBackground;
class DummyAdsScreen;
class PreAdsDialog;
} // namespace UI

/// What a development build shows.
enum class AdMode {
    MediationTestAds = 0, ///< The built-in test ids.
    SameAsRelease = 1,    ///< The ids of the settings.
    TemplateDummy = 2,    ///< A placeholder screen, with no service.
};

/// The content of `Settings/AdManager`.
struct AdSettings : AdIdSets {
    static void Describe(Engine::Fields<AdSettings>& fields);

    /// Gives each id set the type and platform of its place, and removes the white space around every id.
    void TrimAll();

    bool isAvailable = true;
    bool setsDefaultConditions = true;

    // Loading. One queued load starts at each tick, the highest priority first.
    UnitTimeSpan intervalToRerequest = UnitTimeSpan::CreateFromTotalSeconds(1); ///< After an ad has ended.
    UnitTimeSpan intervalToRerequestForFailed = UnitTimeSpan::CreateFromTotalSeconds(10);
    UnitTimeSpan intervalInitialAdLoadCorutine = UnitTimeSpan::CreateFromTotalSeconds(5); ///< Until the first tick.
    UnitTimeSpan intervalAdLoadCorutine = UnitTimeSpan::CreateFromTotalSeconds(5);
    int loadPriorityBanner = 1;
    int loadPriorityInterstitial = 2;
    int loadPriorityReward = 3;
    int loadPriorityAppOpen = 4;

    // The services.
    AdMediationType mediationType = AdMediationType::ApplovinMax;
    std::string sdkKey;
    bool UsesApplovinConsentFlow = true;        ///< The mediation service asks for consent as it starts.
    bool usesApplovinMultiAdUnitLoading = true; ///< Remote configuration may change it.
    std::string admobAppIdForAndroid = "demo-app-android";
    std::string admobAppIdForIos = "demo-app-ios";
    std::string admobAppOpenAdIdForAndroid;
    std::string admobAppOpenAdIdForIos;
    AmazonAdIds amazonAdIdsForAndroid;
    AmazonAdIds amazonAdIdsForIos;

    // The formats.
    bool usesBanner = true;
    bool showsBannerOnOpen = true;
    AdPosition bannerPosition = AdPosition::BottomCenter; ///< Each request for a banner overwrites it.
    Engine::Template<UI::BannerBackground> bannerBackgroundTemplate;
    Engine::Color bannerBackgroundColor = Engine::Color::White();
    bool usesInterstitial = true;
    bool usesRewardBasedVideo = true;
    bool usesAppOpenAds = false;
    bool showsAppOpenAds = false; ///< The game may switch it at run time.
    Engine::Template<UI::PreAdsDialog> preAdsDialogTemplate;
    std::vector<int> thresholdsForInterstitialImpressionEvent =
        std::vector<int>(Analytics::DefaultEventKeys::ThresholdsForInterstitialImpressionEvent.begin(),
                         Analytics::DefaultEventKeys::ThresholdsForInterstitialImpressionEvent.end());

    // Development.
    bool showsDebugLog = false;
    AdMode modeInDevelopmentBuild = AdMode::TemplateDummy;
    Engine::Template<UI::DummyAdsScreen> dummyAdsScreenTemplate;
    bool initsMainMediationSdkInDummyAdMediation = false;
};

} // namespace Zandrix::Ads
