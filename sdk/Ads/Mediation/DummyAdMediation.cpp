/*
 * Acts out an ad's life with events alone, so that listeners can run without a service. A show
 * raises the placeholder, emits the shown event at once and pays the revenue on the next frame. A
 * hide waits, takes the placeholder down and only then emits the hidden event. The deferred steps
 * run on the shared main-thread container and capture `this`, so the binding has to live until
 * they have run.
 */
#include "sdk/Ads/Mediation/DummyAdMediation.h"

#include "sdk/Ads/UI/DummyAdsScreen.h"
#include "sdk/Common/ComponentExtensions.h"
#include "sdk/Common/MainThreadActionContainer.h"

namespace Zandrix::Ads {

namespace {

using ScreenType = UI::DummyAdsScreen::AdType;

struct Price {
    AdType type;
    const char* format;
    double dollars;
};

constexpr Price BannerPrice{AdType::Banner, "BANNER", 0.001};
constexpr Price InterstitialPrice{AdType::Interstitial, "INTER", 0.03};
constexpr Price RewardedPrice{AdType::Rewarded, "REWARDED", 0.04};
constexpr Price AppOpenPrice{AdType::AppOpen, "APPOPEN", 0.02};
constexpr int FramesUntilReward = 5;

// The amount and the format label come from the price row: an interstitial gives 0.03 USD with the
// format "INTER".
AdRevenue RevenueOf(const Price& price, const std::string& unitId) {
    AdRevenue revenue(price.dollars, "USD", "Dummy", price.type, unitId, "", "");
    revenue.SetAdFormat(price.format);
    return revenue;
}

Engine::Component& Scheduler() {
    return MainThreadActionContainer::Instance();
}

// With no screen this does nothing, while the callers still emit their events.
void Show(Engine::Ref<UI::DummyAdsScreen> screen, ScreenType type) {
    if (screen) {
        screen->Show(type);
    }
}

// The type goes along because the screen ignores a hide meant for another type, which matters for
// hides that run late.
void Hide(Engine::Ref<UI::DummyAdsScreen> screen, ScreenType type) {
    if (screen) {
        screen->Hide(type);
    }
}

} // namespace

DummyAdMediation::DummyAdMediation(Engine::Ref<UI::DummyAdsScreen> screen)
    : AdMediation(AdMediationType::Dummy, Engine::CurrentDevice().Info().os), dummy(screen) {
    if (dummy) {
        dummy->Hide();
    }
}

void DummyAdMediation::LoadBanner(AdPosition /*position*/) {
    EmitBannerLoadedEvent(BannerId);
    // Paying a frame later lets the loaded event be handled before the revenue arrives.
    DoOnNextFrame(Scheduler(), [this] { EmitBannerRevenuePaid(BannerId, RevenueOf(BannerPrice, BannerId)); });
}

void DummyAdMediation::ShowInterstitial() {
    Show(dummy, ScreenType::Interstitial);
    EmitInterstitialShownEvent(InterstitialId);
    DoOnNextFrame(Scheduler(), [this] {
        EmitInterstitialRevenuePaid(InterstitialId, RevenueOf(InterstitialPrice, InterstitialId));
    });
}

void DummyAdMediation::HideInterstitial(float delay) {
    DoAfterSecondsRealtime(Scheduler(), delay, [this] {
        Hide(dummy, ScreenType::Interstitial);
        EmitInterstitialHiddenEvent(InterstitialId);
    });
}

void DummyAdMediation::ShowRewardedAd() {
    Show(dummy, ScreenType::Rewarded);
    EmitRewardedAdShownEvent(RewardedVideoId);
    DoOnNextFrame(Scheduler(),
                  [this] { EmitRewardedAdRevenuePaid(RewardedVideoId, RevenueOf(RewardedPrice, RewardedVideoId)); });
}

void DummyAdMediation::HideRewardedAd(const AdReward& reward) {
    // The reward is captured by value because the caller's reference may be gone five frames
    // later. Listeners get the reward before the hidden event.
    DoAfterFrames(Scheduler(), FramesUntilReward, [this, reward] {
        Hide(dummy, ScreenType::Rewarded);
        EmitRewardedAdReceivedRewardEvent(RewardedVideoId, reward);
        EmitRewardedAdHiddenEvent(RewardedVideoId);
    });
}

bool DummyAdMediation::ShowAppOpenAd() {
    Show(dummy, ScreenType::AppOpen);
    EmitAppOpenAdShownEvent(AppOpenId);
    DoOnNextFrame(Scheduler(), [this] { EmitAppOpenAdRevenuePaid(AppOpenId, RevenueOf(AppOpenPrice, AppOpenId)); });
    // The show counts as done even without a screen, since the shown event went out.
    return true;
}

void DummyAdMediation::HideAppOpenAd(float delay) {
    DoAfterSecondsRealtime(Scheduler(), delay, [this] {
        Hide(dummy, ScreenType::AppOpen);
        EmitAppOpenAdHiddenEvent(AppOpenId);
    });
}

} // namespace Zandrix::Ads
