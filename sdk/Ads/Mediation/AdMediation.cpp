/*
 * Carries the part that bindings share: the settings with their trimming and copying, a default
 * initialisation that succeeds at once, and the step from a service's report to an event. Derived
 * bindings call OnInited and the Emit methods when their service reports. Those that mark a change
 * in an ad's life write the format's state first and raise the event second, so a listener that
 * asks or loads from inside its handler meets the new state. Clicks, revenue, rewards and banner
 * size changes leave the state as it is.
 */
#include "sdk/Ads/Mediation/AdMediation.h"

#include "engine/core/Log.h"
#include "sdk/Ads/AdCallbacks.h"
#include "sdk/Ads/Mediation/ApplovinAdMediation.h"
#include "sdk/Ads/Mediation/StubAdMediations.h"
#include "sdk/Storages/TextValue.h"

namespace Zandrix::Ads {

void AdMediation::Describe(Engine::Fields<AdMediation>& fields) {
    fields.Add("Type", &AdMediation::Type)
        .Add("Platform", &AdMediation::Platform)
        .Add("AppOpenAdsStyle", &AdMediation::AppOpenAdsStyle)
        .Add("BannerId", &AdMediation::BannerId)
        .Add("InterstitialId", &AdMediation::InterstitialId)
        .Add("InterstitialId2", &AdMediation::InterstitialId2)
        .Add("InterstitialId3", &AdMediation::InterstitialId3)
        .Add("UsesMultiAdUnitLoading", &AdMediation::UsesMultiAdUnitLoading)
        .Add("RewardedVideoId", &AdMediation::RewardedVideoId)
        .Add("RewardedVideoId2", &AdMediation::RewardedVideoId2)
        .Add("RewardedVideoId3", &AdMediation::RewardedVideoId3);
}

// An empty id leaves its place empty between the slashes, so the position still tells which one is
// missing: interstitial ids "a", "" and "c" print as I:a//c.
std::string AdMediation::ToString() const {
    return fmt::format("SDK [B:{}, I:{}/{}/{}, R:{}/{}/{}]", BannerId, InterstitialId, InterstitialId2, InterstitialId3,
                       RewardedVideoId, RewardedVideoId2, RewardedVideoId3);
}

// Works through pointers, so the members themselves change. A new id field has to be added to this
// list as well as to Describe and CopyAllIdsTo, or it keeps its white space.
void AdMediation::Trim() {
    for (std::string* id : {&BannerId, &InterstitialId, &InterstitialId2, &InterstitialId3, &RewardedVideoId,
                            &RewardedVideoId2, &RewardedVideoId3}) {
        *id = std::string(Storages::Trimmed(*id));
    }
}

// Chooses the class to build from the Type field, not from the object's own class, so Type has to
// be right before the call. The copy takes over settings only; its listeners and ad states start
// out fresh.
std::unique_ptr<AdMediation> AdMediation::Clone() const {
    if (Type == AdMediationType::ApplovinMax) {
        auto copy = std::make_unique<ApplovinAdMediation>();
        CopyAllIdsTo(*copy);
        return copy;
    }
    if (Type == AdMediationType::MopubWaterfall) {
        auto copy = std::make_unique<MopubAdMediation>();
        // The second and third ids are not passed on here, so the copy keeps the values it was
        // built with.
        CopyFirstIdsTo(*copy);
        return copy;
    }
    Engine::Log::Error("Unsupported AdMediation Type");
    return nullptr;
}

void AdMediation::CopyFirstIdsTo(AdMediation& copy) const {
    copy.Type = Type;
    copy.Platform = Platform;
    copy.BannerId = BannerId;
    copy.InterstitialId = InterstitialId;
    copy.RewardedVideoId = RewardedVideoId;
}

void AdMediation::CopyAllIdsTo(AdMediation& copy) const {
    CopyFirstIdsTo(copy);
    copy.InterstitialId2 = InterstitialId2;
    copy.InterstitialId3 = InterstitialId3;
    copy.RewardedVideoId2 = RewardedVideoId2;
    copy.RewardedVideoId3 = RewardedVideoId3;
    copy.UsesMultiAdUnitLoading = UsesMultiAdUnitLoading;
}

// Raises OnInitedSdk before it returns, so listeners must subscribe first. The consent status is
// set ahead of the event for those that read it in their handler.
void AdMediation::InitSdk() {
    ConsentManagementPlatformStatus = ConsentStatus::NotRequired;
    OnInited(true);
}

void AdMediation::UpdateConsentManagementPlatformStatus(ConsentCallback done) {
    Notify(done, true, ConsentStatus::NotRequired);
}

void AdMediation::OnInited(bool success) {
    // Idle even when success is false. It comes before the event because a listener may begin
    // loading in its handler, and ApplovinAdMediation ignores a load while the format is not Idle.
    bannerState = interstitialState = rewardedState = appOpenState = AdState::Idle;
    OnInitedSdk.Raise(success);
}

void AdMediation::EmitBannerLoadedEvent(const std::string& unitId) {
    bannerState = AdState::Shown;
    OnBannerLoaded.Raise(unitId);
}

void AdMediation::EmitBannerClickedEvent(const std::string& unitId) const {
    OnBannerClicked.Raise(unitId);
}

void AdMediation::EmitBannerExpandedEvent(const std::string& unitId) const {
    OnBannerExpanded.Raise(unitId);
}

void AdMediation::EmitBannerCollapsedEvent(const std::string& unitId) const {
    OnBannerCollapsed.Raise(unitId);
}

void AdMediation::EmitBannerRevenuePaid(const std::string& unitId, const AdRevenue& revenue) const {
    OnBannerRevenuePaid.Raise(unitId, revenue);
}

void AdMediation::EmitBannerFailedEvent(const std::string& unitId, const std::string& error) {
    // Before the state says that there is no banner, for a binding destroys only the banner it holds. One left in
    // place would go on refreshing by itself, and could fill behind a caller that hears of the failure.
    DestroyBanner();
    // Needed although a binding's DestroyBanner may reset the state: the base's does nothing, and
    // ApplovinAdMediation's acts only on a banner in the Shown state.
    bannerState = AdState::Idle;
    OnBannerFailed.Raise(unitId, error);
}

void AdMediation::EmitInterstitialLoadedEvent(const std::string& unitId) {
    interstitialState = AdState::Loaded;
    OnInterstitialLoaded.Raise(unitId);
}

void AdMediation::EmitInterstitialShownEvent(const std::string& unitId) {
    interstitialState = AdState::Shown;
    OnInterstitialShown.Raise(unitId);
}

void AdMediation::EmitInterstitialClickedEvent(const std::string& unitId) const {
    OnInterstitialClicked.Raise(unitId);
}

void AdMediation::EmitInterstitialHiddenEvent(const std::string& unitId) {
    // Hiding ends the ad's life, so the next LoadInterstitial is let through, even from inside the
    // OnInterstitialHidden handler.
    interstitialState = AdState::Idle;
    OnInterstitialHidden.Raise(unitId);
}

void AdMediation::EmitInterstitialRevenuePaid(const std::string& unitId, const AdRevenue& revenue) const {
    OnInterstitialRevenuePaid.Raise(unitId, revenue);
}

void AdMediation::EmitInterstitialFailedEvent(const std::string& unitId, const std::string& error) {
    interstitialState = AdState::Idle;
    OnInterstitialFalied.Raise(unitId, error);
}

void AdMediation::EmitInterstitialFailedToPlayEvent(const std::string& unitId, const std::string& error) {
    interstitialState = AdState::Idle;
    OnInterstitialFailedToPlay.Raise(unitId, error);
}

void AdMediation::EmitRewardedAdLoadedEvent(const std::string& unitId) {
    rewardedState = AdState::Loaded;
    OnRewardedAdLoaded.Raise(unitId);
}

void AdMediation::EmitRewardedAdShownEvent(const std::string& unitId) {
    rewardedState = AdState::Shown;
    OnRewardedAdShown.Raise(unitId);
}

void AdMediation::EmitRewardedAdClickedEvent(const std::string& unitId) const {
    OnRewardedAdClicked.Raise(unitId);
}

void AdMediation::EmitRewardedAdHiddenEvent(const std::string& unitId) {
    rewardedState = AdState::Idle;
    OnRewardedAdHidden.Raise(unitId);
}

// The reward does not end the ad: rewardedState waits for the hidden or failed report.
void AdMediation::EmitRewardedAdReceivedRewardEvent(const std::string& unitId, const AdReward& reward) const {
    OnRewardedAdReceivedReward.Raise(unitId, reward);
}

void AdMediation::EmitRewardedAdRevenuePaid(const std::string& unitId, const AdRevenue& revenue) const {
    OnRewardedAdRevenuePaid.Raise(unitId, revenue);
}

void AdMediation::EmitRewardedAdFailedEvent(const std::string& unitId, const std::string& error) {
    rewardedState = AdState::Idle;
    OnRewardedAdFailed.Raise(unitId, error);
}

void AdMediation::EmitRewardedAdFailedToPlayEvent(const std::string& unitId, const std::string& error) {
    rewardedState = AdState::Idle;
    OnRewardedAdFailedToPlay.Raise(unitId, error);
}

void AdMediation::EmitAppOpenAdLoadedEvent(const std::string& unitId) {
    appOpenState = AdState::Loaded;
    OnAppOpenAdLoaded.Raise(unitId);
}

void AdMediation::EmitAppOpenAdShownEvent(const std::string& unitId) {
    appOpenState = AdState::Shown;
    OnAppOpenAdShown.Raise(unitId);
}

void AdMediation::EmitAppOpenAdClickedEvent(const std::string& unitId) const {
    OnAppOpenAdClicked.Raise(unitId);
}

// ApplovinAdMediation also calls this when an interstitial stood in for the app-open ad. The id is
// then the interstitial's, and interstitialState has to be reset by the caller.
void AdMediation::EmitAppOpenAdHiddenEvent(const std::string& unitId) {
    appOpenState = AdState::Idle;
    OnAppOpenAdHidden.Raise(unitId);
}

void AdMediation::EmitAppOpenAdRevenuePaid(const std::string& unitId, const AdRevenue& revenue) const {
    OnAppOpenAdRevenuePaid.Raise(unitId, revenue);
}

void AdMediation::EmitAppOpenAdFailedEvent(const std::string& unitId, const std::string& error) {
    appOpenState = AdState::Idle;
    OnAppOpenAdFailed.Raise(unitId, error);
}

void AdMediation::EmitAppOpenAdFailedToPlayEvent(const std::string& unitId, const std::string& error) {
    appOpenState = AdState::Idle;
    OnAppOpenAdFailedToPlay.Raise(unitId, error);
}

} // namespace Zandrix::Ads
