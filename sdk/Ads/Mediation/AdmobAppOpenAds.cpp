/*
 * Holds at most one AdMob app-open ad and takes it through Idle, Loading, Loaded and Shown. Load
 * asks the platform service, Hold keeps the answer and gives it callbacks, and closing, failing or
 * reloading goes through Destroy, which returns to Idle. The service's answers come back through
 * OnMainThread, so the state needs no lock.
 */
#include "sdk/Ads/Mediation/AdmobAppOpenAds.h"

#include "engine/core/App.h"
#include "engine/core/OnMainThread.h"
#include "engine/core/Time.h"
#include "sdk/Ads/AdManager.h"

namespace Zandrix::Ads {

namespace {

constexpr double MicrosPerUnit = 1'000'000;
constexpr const char* NoAdError = "AdMob AppOpenAd is null.";

const std::string& UnitId() {
    return AdManager::Instance().AdmobAppOpenAdId();
}

} // namespace

// An ad loaded at 10:00 counts until just before 14:00; at 14:00 exactly it is stale.
bool AdmobAppOpenAds::IsAvailable() const {
    return appOpenAd && Engine::Time::LocalNow() < expireTime;
}

void AdmobAppOpenAds::Load() {
    // A stale ad still has the state Loaded, so it needs its own test to be replaced; Loading,
    // Shown and a fresh ad stop here.
    const bool isStale = state == AdState::Loaded && !IsAvailable();
    if (state != AdState::Idle && !isStale) {
        return;
    }
    Destroy();
    if (UnitId().empty()) {
        OnFailedToLoad.Raise(UnitId(), "Ad Unit ID must not be empty.");
        return;
    }
    state = AdState::Loading;
    const auto done = [this](const std::shared_ptr<Platform::AppOpenAd>& ad, const std::optional<std::string>& error) {
        if (ad && !error) {
            Hold(ad);
        } else {
            Destroy();
            OnFailedToLoad.Raise(UnitId(), error.value_or(NoAdError));
        }
    };
    Engine::Service<Platform::AppOpenAdService>().Load(UnitId(), Engine::OnMainThread(done));
}

void AdmobAppOpenAds::Show() {
    if (appOpenAd) {
        appOpenAd->Show();
    } else {
        OnFailedToLoad.Raise(UnitId(), "AdMob AppOpenAd is not loaded yet.");
    }
}

void AdmobAppOpenAds::Destroy() {
    if (appOpenAd) {
        // The callbacks go first, so that destroying the ad raises none of this object's events.
        appOpenAd->SetCallbacks({});
        appOpenAd->Destroy();
    }
    appOpenAd.reset();
    state = AdState::Idle;
}

void AdmobAppOpenAds::Hold(std::shared_ptr<Platform::AppOpenAd> ad) {
    appOpenAd = std::move(ad);
    state = AdState::Loaded;
    // MakeCallbacks reads the source names from appOpenAd, so the ad must be stored before this.
    appOpenAd->SetCallbacks(MakeCallbacks());
    expireTime = Engine::Time::LocalNow() + ShelfLife;
    OnLoaded.Raise(UnitId());
}

Platform::AppOpenAd::Callbacks AdmobAppOpenAds::MakeCallbacks() {
    const auto opened = [this] {
        state = AdState::Shown;
        OnShown.Raise(UnitId());
    };
    const auto clicked = [this] { OnClicked.Raise(UnitId()); };
    const auto paid = [this, source = appOpenAd->SourceName(),
                       instance = appOpenAd->SourceInstanceName()](const Platform::AppOpenAd::Value& value) {
        // Micros are millionths: 2500 become 0.0025 of the currency.
        AdRevenue revenue(static_cast<double>(value.micros) / MicrosPerUnit, value.currencyCode, source,
                          AdType::AppOpen, instance, UnitId(), std::string(Engine::EnumName(value.precision)));
        revenue.SetAdFormat("APPOPEN");
        OnRevenuePaid.Raise(UnitId(), revenue);
    };
    const auto closed = [this] {
        // Destroy runs before the event, so a listener may call Load at once and find the state
        // Idle.
        Destroy();
        OnHidden.Raise(UnitId());
    };
    const auto failed = [this](const std::optional<std::string>& error) {
        Destroy();
        OnFailedToPlay.Raise(UnitId(), error.value_or(NoAdError));
    };
    return {Engine::OnMainThread(opened), Engine::OnMainThread(clicked), Engine::OnMainThread(paid),
            Engine::OnMainThread(closed), Engine::OnMainThread(failed)};
}

} // namespace Zandrix::Ads
