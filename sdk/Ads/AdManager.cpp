// Start-up and the load queue. Showing ads, the binding's events and the accounting have files of their own.
#include "sdk/Ads/AdManager.h"

#include "engine/core/OnMainThread.h"
#include "platform/AdvertisingIdService.h"
#include "sdk/Ads/Conditions/ConditionFactory.h"
#include "sdk/Ads/Mediation/DummyAdMediation.h"
#include "sdk/Ads/UI/BannerBackground.h"
#include "sdk/Ads/UI/DummyAdsScreen.h"
#include "sdk/Ads/UI/PreAdsDialog.h"
#include "sdk/Analytics/AnalyticsManager.h"
#include "sdk/Common/ApplicationStatusDetector.h"
#include "sdk/Common/ComponentExtensions.h"
#include "sdk/Common/MainThreadActionContainer.h"
#include "sdk/Common/PlatformUtility.h"
#include "sdk/RemoteConfig/RemoteConfigManager.h"

namespace Zandrix::Ads {

namespace {

namespace Keys = Analytics::DefaultEventKeys;
using Analytics::AnalyticsManager;

const Platform::DeviceInfo& Device() {
    return Engine::CurrentDevice().Info();
}

/// An inactive copy that outlasts the scene, as the request that it serves does. Empty when there is no template, or
/// (with an error logged) a wrong one.
template <class Screen>
Engine::Ref<Screen> MakeScreen(const Engine::Template<Screen>& original) {
    Engine::Ref<Screen> screen;
    if (original) {
        // A throw while instantiating leaves `screen` empty, and the caller gets an empty
        // reference instead of the exception.
        Engine::Guarded(nullptr, [&] { screen = original.Instantiate(); });
    }
    if (screen) {
        screen->Owner().SetActive(false);
        Engine::Scene::Instance().KeepAcrossLoads(screen->Owner());
    }
    return screen;
}

} // namespace

void AdManager::Read(const Engine::Reader& reader) {
    Engine::Codec<AdSettings>::Read(reader, settings);
}

void AdManager::Init() {
    // The flag is raised before any work, so a second call, even one made during the first,
    // neither subscribes again nor starts a second load routine.
    if (std::exchange(isInitialized, true)) {
        return;
    }
    if (settings.setsDefaultConditions) {
        SetConditionToShow(DefaultInterstitialAdKey,
                           Conditions::DefaultConditionFactory::CreateDefaultConditionToShowInterstitalAds());
    }
    LoadData();
    ApplicationStatusDetector& detector = ApplicationStatusDetector::Instance();
    // The handler and the routine below both work on this object, and nothing here ends them, so
    // the manager must live as long as they run.
    detector.OnResume.Subscribe([this](TimeSpan away) { OnResume(away); });
    detector.StartRoutine(AdLoadCorutine());
}

void AdManager::FetchAndApplyRemoteConfigForAdUnitLoading(AdCallback done) {
    using RemoteConfig::RemoteConfigManager;
    // Both ways through this method end here, so `done` is called whether or not remote values
    // were activated. Without a fetch that happens before the method returns.
    const auto finish = [this, done = std::move(done)](bool isActivated) {
        if (isActivated) {
            // A reference into the settings: the assignment below changes them, and the current
            // value is handed over as the default.
            bool& uses = settings.usesApplovinMultiAdUnitLoading;
            uses = RemoteConfigManager::Instance().GetBool(UsesApplovinMultiAdUnitLoadingRemoteConfigKey, uses);
        }
        ApplyApplovinMultiAdUnitLoadingSetting();
        Notify(done);
    };
    if (settings.mediationType == AdMediationType::ApplovinMax && RemoteConfigManager::Exists()) {
        RemoteConfigManager::Instance().FetchAsyncAndActivateFetched(finish);
    } else {
        finish(false);
    }
}

// Writes the flag to both sets in the settings, either of which `ChooseBinding` may pick later,
// and to the binding in use, which may come from `testAdIds` instead.
void AdManager::ApplyApplovinMultiAdUnitLoadingSetting() {
    const bool uses = settings.usesApplovinMultiAdUnitLoading;
    settings.maxAdIdsForAndroid.UsesMultiAdUnitLoading = uses;
    settings.maxAdIdsForIos.UsesMultiAdUnitLoading = uses;
    if (adMediation && adMediation->Type == AdMediationType::ApplovinMax) {
        adMediation->UsesMultiAdUnitLoading = uses;
    }
}

// Starts the SDK once, however often it is called. With a result at hand, `done` is answered at
// once; while the SDK is still starting, `done` joins the others that wait; only the first call
// chooses a binding.
void AdManager::InitAdMediation(std::function<void(bool)> done) {
    if (initResult) {
        Notify(done, *initResult);
        return;
    }
    if (adMediation) {
        adMediation->OnInitedSdk.Subscribe(std::move(done));
        return;
    }
    adMediation = &ChooseBinding();
    SetSdkCallbacks();
    // Subscribed before `InitSdk`, since an answer given inside that call would otherwise be
    // missed.
    adMediation->OnInitedSdk.Subscribe(std::move(done));
    adMediation->InitSdk();
    Engine::Log::Info("AdManager.InitAdMediation: {}", Engine::EnumName(adMediation->Type));
}

// The editor gets dummy ads whatever the settings say; on a device both a development build and a
// setting that asks for them are needed. A release build set to `Dummy` thus gets false and goes
// on to look for real ids.
bool AdManager::ShouldUseDummyInterstitialAds() const {
    const bool asksForDummy =
        settings.mediationType == AdMediationType::Dummy || settings.modeInDevelopmentBuild == AdMode::TemplateDummy;
    return Device().isEditor || (PlatformUtility::IsDevelopmentBuild() && asksForDummy);
}

AdMediation& AdManager::ChooseBinding() {
    if (ShouldUseDummyInterstitialAds()) {
        return MakeDummyBinding();
    }
    const bool usesTestAds =
        PlatformUtility::IsDevelopmentBuild() && settings.modeInDevelopmentBuild == AdMode::MediationTestAds;
    // A reference, not a copy, because `InitAdMediation` keeps the address of the chosen binding.
    AdIdSets& candidates = usesTestAds ? testAdIds : settings;
    if (AdMediation* found = candidates.Find(settings.mediationType, Device().os)) {
        return *found;
    }
    Engine::Log::Error("AdManager: You must set valid ids.");
    // With this stand-by binding `adMediation` is still set, so later null checks pass even though
    // no valid ids were found.
    return UnexpectedAdIds;
}

AdMediation& AdManager::MakeDummyBinding() {
    // The member owns the binding, and `adMediation` only points to it; replacing the member would
    // leave that pointer dangling.
    dummyAdMediation = std::make_unique<DummyAdMediation>(MakeScreen(settings.dummyAdsScreenTemplate));
    if (settings.initsMainMediationSdkInDummyAdMediation) {
        settings.maxAdIdsForAndroid.InitSdk();
    }
    return *dummyAdMediation;
}

void AdManager::InitAdUnits() {
    if (isInitedAdUnits) {
        return;
    }
    if (!adMediation) {
        Engine::Log::Error("AdManager.InitAdUnits: InitAdMediation must come first.");
        // `isInitedAdUnits` stays false here, so the call can be repeated once there is a binding.
        return;
    }
    Engine::Log::Info("AdManager.InitAdUnits: {}", Engine::EnumName(adMediation->Type));
    MainThreadActionContainer::Instance();

    if (settings.usesBanner) {
        adMediation->InitBanner();
    }
    if (settings.usesInterstitial) {
        adMediation->InitInterstitial();
        // This only queues the load; `AdLoadCorutine` carries it out later, when the format has
        // been initialised by the line above.
        LoadInterstitial();
    }
    if (settings.usesRewardBasedVideo) {
        adMediation->InitRewardedAd();
        LoadRewardedAd();
    }
    if (settings.usesAppOpenAds) {
        adMediation->InitAppOpenAd();
        LoadAppOpenAd();
    }
    // Set before the banner is shown, so that `ShowBanner` already finds the units initialised.
    isInitedAdUnits = true;

    if (settings.usesBanner && settings.showsBannerOnOpen) {
        ShowBanner();
    }
    if (settings.usesBanner && ApplicationStatusDetector::IsOrientationRotatable()) {
        ApplicationStatusDetector::Instance().OnChangeOrientation.Subscribe([this](Platform::Orientation) {
            if (IsBannerShown()) {
                // The banner is requested anew for the turned screen with the callbacks of the
                // last request, which may therefore be called again.
                ShowBanner(banner.callbacks.onSuccess, banner.callbacks.onFailure);
            }
        });
    }
}

// Runs at most one queued load per interval, so that formats queued together do not load at once.
// With an interval of 2 seconds, three waiting loads start 0, 2 and 4 seconds after the initial
// wait. Both waits run in real time, and the interval is read afresh each round.
Engine::Routine AdManager::AdLoadCorutine() {
    co_await Engine::RealSeconds{settings.intervalInitialAdLoadCorutine.ToTotalSeconds()};
    while (true) {
        if (AdLoadQueue.Any()) {
            // A load that throws is logged and does not end the routine. It has already left the
            // queue, so it is not tried again.
            Engine::Guarded(nullptr, [this] { AdLoadQueue.Dequeue().Invoke(); });
        }
        co_await Engine::RealSeconds{settings.intervalAdLoadCorutine.ToTotalSeconds()};
    }
}

/// A load whose turn comes before there is a binding is dropped.
void AdManager::QueueLoad(int priority, std::function<void()> load) {
    AdLoadQueue.Push(PriorityAction(priority, [this, load = std::move(load)] {
        // Tested when the turn comes, not when the load is queued, so the loads passed in may use
        // `adMediation` without a check of their own.
        if (adMediation) {
            load();
        }
    }));
}

void AdManager::LoadBanner() {
    // The position is read when the load runs, so a change made while it waits still counts.
    QueueLoad(settings.loadPriorityBanner, [this] { adMediation->LoadBanner(settings.bannerPosition); });
}

void AdManager::LoadInterstitial() {
    QueueLoad(settings.loadPriorityInterstitial, [this] {
        adMediation->LoadInterstitial();
        // Sent when the load really starts, not when it is queued, and so not for a load that was
        // dropped.
        AnalyticsManager::Instance().SendEvent(Keys::StartToLoadInterstitialAdKey);
    });
}

void AdManager::LoadRewardedAd() {
    QueueLoad(settings.loadPriorityReward, [this] {
        adMediation->LoadRewardedAd();
        AnalyticsManager::Instance().SendEvent(Keys::StartToLoadRewardAdKey);
    });
}

void AdManager::LoadAppOpenAd() {
    QueueLoad(settings.loadPriorityAppOpen, [this] { adMediation->LoadAppOpenAd(); });
}

// After the delay the load only joins the queue, so it starts later still, when its turn comes.
void AdManager::Rerequest(const UnitTimeSpan& delay, void (AdManager::*load)()) {
    DoAfterSecondsRealtime(ApplicationStatusDetector::Instance(), delay.ToTotalSeconds(), std::bind_front(load, this));
}

void AdManager::SetShowsAppOpenAds(bool shows) {
    // Compares with the old setting, so it must come before the assignment. Only a change from off
    // to on queues a load; switching on twice does not queue a second one.
    if (shows && !settings.showsAppOpenAds && settings.usesAppOpenAds) {
        LoadAppOpenAd();
    }
    settings.showsAppOpenAds = shows;
}

void AdManager::SetAppOpenAdsStyle(AdMediation::AppOpenAdsType style) {
    // A style set before there is a binding is lost, not kept for later.
    if (adMediation) {
        adMediation->AppOpenAdsStyle = style;
    }
}

bool AdManager::ShouldShowPreAdsDialogForAppOpenAds() const {
    return adMediation && adMediation->ShouldShowPreAdsDialogForAppOpenAds();
}

AdMediation::ConsentStatus AdManager::ConsentManagementPlatformStatus() const {
    return adMediation ? adMediation->ConsentManagementPlatformStatus : AdMediation::ConsentStatus::Undefined;
}

void AdManager::UpdateConsentManagementPlatformStatus(AdMediation::ConsentCallback done) {
    if (adMediation) {
        adMediation->UpdateConsentManagementPlatformStatus(std::move(done));
    } else {
        // Without a binding the answer comes before this method returns, so a caller must be ready
        // for it by then.
        Notify(done, false, AdMediation::ConsentStatus::Undefined);
    }
}

void AdManager::GetAdversitingID(std::function<void(const std::string&)> onGotId) const {
    Engine::Service<Platform::AdvertisingIdService>().Request(
        Engine::OnMainThread([onGotId = std::move(onGotId)](const Platform::AdvertisingId& answer) {
            if (!answer.error.empty()) {
                Engine::Log::Error("ERROR: {}", answer.error);
            }
            // Called after an error as well, with whatever id the answer holds, so that the caller
            // is not left waiting.
            Notify(onGotId, answer.id);
        }));
}

AmazonAdIds AdManager::GetAmazonAdIds() const {
    switch (Device().os) {
    case Platform::Os::Android:
        return settings.amazonAdIdsForAndroid;
    case Platform::Os::Ios:
        return settings.amazonAdIdsForIos;
    default:
        return {};
    }
}

Engine::Ref<UI::BannerBackground> AdManager::BannerBackground() {
    // Made at first need and then reused. An empty result is not remembered as a failure, so the
    // next call tries again.
    if (!bannerBackground) {
        bannerBackground = MakeScreen(settings.bannerBackgroundTemplate);
    }
    return bannerBackground;
}

Engine::Ref<UI::PreAdsDialog> AdManager::PreAdsDialog() {
    if (!preAdsDialog) {
        preAdsDialog = MakeScreen(settings.preAdsDialogTemplate);
    }
    // `MakeScreen` says nothing when there is no template, so this logs that case too. The caller
    // still gets an empty reference and has to check it.
    if (!preAdsDialog) {
        Engine::Log::Error("Failed to instantiate PreAdsDialog.");
    }
    return preAdsDialog;
}

} // namespace Zandrix::Ads
