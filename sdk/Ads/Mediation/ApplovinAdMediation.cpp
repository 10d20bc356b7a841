/*
 * Drives the AppLovin MAX service, with AdMob for app-open ads and optional header bidding before
 * the first load of a format. InitSdk subscribes and starts the service; its reports then arrive
 * on the main thread in HandleReport, which sorts them by format and passes them to the base's
 * Emit methods. Interstitial and rewarded loads walk a list of candidate ids one at a time: a
 * failed load moves the index on, and listeners hear of it only when no candidate is left. An
 * interstitial may stand in for an app-open ad, and a flag makes its end count as the app-open
 * ad's.
 */
#include "sdk/Ads/Mediation/ApplovinAdMediation.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/OnMainThread.h"
#include "platform/HeaderBiddingService.h"
#include "sdk/Ads/AdManager.h"
#include "sdk/Ads/Mediation/AdmobAppOpenAds.h"
#include "sdk/Analytics/AnalyticsServices.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Zandrix::Ads {

namespace {

using Ids = ApplovinAdMediation::Ids;
using Platform::AdFormat;
using Platform::AdReport;
using Platform::MediationConfiguration;
using Geography = MediationConfiguration::Geography;

Platform::AdMediationService& Service() {
    return Engine::Service<Platform::AdMediationService>();
}

Ids Joined(Ids first, const Ids& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// An index outside the list, such as the one past the end that Advance leaves after the last
// candidate, gives the first one. The list must hold at least one entry, as the two candidate
// methods ensure. The result refers into that list, so a caller that passes a temporary has to
// copy the string at once.
const std::string& CandidateAt(const Ids& candidates, int index) {
    return index >= 0 && index < std::ssize(candidates) ? candidates[index] : candidates.front();
}

/// Moves `index` to the next candidate that is not empty; false when there is none.
bool Advance(const Ids& candidates, int& index) {
    // Increments before it looks, so a walk starts from -1. With the ids "a", "" and "c" it stops
    // at 0, then at 2, and then leaves the index at 3 and returns false.
    while (++index < std::ssize(candidates)) {
        if (!candidates[index].empty()) {
            return true;
        }
    }
    return false;
}

AdPosition KnownOrCentered(AdPosition position) {
    const bool isKnown = position >= AdPosition::TopLeft && position <= AdPosition::BottomRight;
    return isKnown ? position : AdPosition::Centered;
}

AdRevenue RevenueOf(const AdReport& report, AdType type) {
    const AdReport::Impression& paid = report.impression;
    AdRevenue revenue(paid.revenue, "USD", paid.networkName, type, report.unitId, paid.placement, paid.precision);
    revenue.SetAdFormat(paid.formatName);
    return revenue;
}

std::string LoadErrorOf(const AdReport& report) {
    return "FailedToLoad:" + report.error;
}

std::string PlayErrorOf(const AdReport& report) {
    return "FailedToPlay:" + report.error;
}

} // namespace

std::unique_ptr<ApplovinAdMediation> ApplovinAdMediation::Clone() const {
    auto copy = std::make_unique<ApplovinAdMediation>();
    CopyAllIdsTo(*copy);
    return copy;
}

// Lists the ids in the order of trying them. With UsesMultiAdUnitLoading off, the single candidate
// is the third id, not the first. Empty ids stay in the list, so its length is 3 or 1 and never 0;
// Advance steps over them.
Ids ApplovinAdMediation::InterstitialIdCandidates() const {
    return UsesMultiAdUnitLoading ? Ids{InterstitialId, InterstitialId2, InterstitialId3} : Ids{InterstitialId3};
}

Ids ApplovinAdMediation::RewardedVideoIdCandidates() const {
    return UsesMultiAdUnitLoading ? Ids{RewardedVideoId, RewardedVideoId2, RewardedVideoId3} : Ids{RewardedVideoId3};
}

std::string ApplovinAdMediation::CurrentInterstitialId() const {
    return CandidateAt(InterstitialIdCandidates(), interstitialCandidateIndex);
}

std::string ApplovinAdMediation::CurrentRewardedVideoId() const {
    return CandidateAt(RewardedVideoIdCandidates(), rewardedCandidateIndex);
}

bool ApplovinAdMediation::AdvanceInterstitialCandidate() {
    return Advance(InterstitialIdCandidates(), interstitialCandidateIndex);
}

bool ApplovinAdMediation::AdvanceRewardedCandidate() {
    return Advance(RewardedVideoIdCandidates(), rewardedCandidateIndex);
}

// Keeps the first place of a repeated id, so the order of trying survives: "a", "b", "a", "" gives
// "a", "b".
Ids ApplovinAdMediation::NonEmptyDistinct(const Ids& ids) {
    Ids distinct;
    for (const std::string& id : ids) {
        if (!id.empty() && std::ranges::find(distinct, id) == distinct.end()) {
            distinct.push_back(id);
        }
    }
    return distinct;
}

// Only a list that IsMultiAdUnit accepts yields ids. For the rest, the empty result leaves the
// service's own retries and back-to-back loading as they are.
Ids ApplovinAdMediation::MultiAdUnitIds(AdFormat format) const {
    const Ids candidates = format == AdFormat::Rewarded ? RewardedVideoIdCandidates() : InterstitialIdCandidates();
    return IsMultiAdUnit(candidates) ? NonEmptyDistinct(candidates) : Ids{};
}

void ApplovinAdMediation::InitSdk() {
    ShouldShowPellucorBannerBackground = false;
    // Both subscriptions come before Initialize, so that neither the answer nor an early report is
    // missed. The handlers hold this, and OnMainThread brings them to the thread on which the
    // states live.
    Service().SubscribeInitialized(Engine::OnMainThread(
        [this](const MediationConfiguration& configuration) { HandleInitialized(configuration); }));
    Service().SubscribeReports(Engine::OnMainThread([this](const AdReport& report) { HandleReport(report); }));
    if (Analytics::AnalyticsServices::IsDemoBundleId()) {
        Service().SetVerboseLogging(true);
    }

    const AdManager& ads = AdManager::Instance();
    if (const AmazonAdIds bidding = ads.GetAmazonAdIds(); bidding.IsValid()) {
        Engine::Service<::Platform::HeaderBiddingService>().Initialize(bidding.AppId);
    }
    Service().SetSdkKey(ads.SdkKey());

    // The service must not load these units by itself, back to back: the order of trying them is ours.
    const Ids triedInTurn =
        NonEmptyDistinct(Joined(MultiAdUnitIds(AdFormat::Interstitial), MultiAdUnitIds(AdFormat::Rewarded)));
    // The parameter takes one comma-separated string and has to be set before Initialize. Units
    // "a", "b" and "c" become "a,b,c"; with none, it is not set at all.
    if (!triedInTurn.empty()) {
        Service().SetExtraParameter("disable_b2b_ad_unit_ids", fmt::format("{}", fmt::join(triedInTurn, ",")));
    }
    // Names the ids that this binding can ask the service for later; empty ones are dropped, and
    // one shared by two formats is named once.
    Service().Initialize(
        NonEmptyDistinct(Joined(Joined({BannerId}, InterstitialIdCandidates()), RewardedVideoIdCandidates())));
}

void ApplovinAdMediation::HandleInitialized(const MediationConfiguration& configuration) {
    if (Analytics::AnalyticsServices::IsDemoBundleId()) {
        Engine::Log::Info("SUCCESS: {}, COUNTRY: {}, CPM: {}", configuration.isSuccessful ? "True" : "False",
                          configuration.countryCode, Engine::EnumName(configuration.geography));
        Service().ShowMediationDebugger();
    }
    // Consent status and unit parameters have to be in place before OnInited, whose listeners may
    // read the one and start loads that depend on the other.
    TakeConsentStatus(configuration);
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        for (const std::string& id : MultiAdUnitIds(format)) {
            // A unit that retried by itself would hold back the failure report on which the walk
            // to the next candidate depends.
            Service().SetUnitExtraParameter(format, id, "disable_auto_retries", "true");
        }
    }
    OnInited(configuration.isSuccessful);
}

void ApplovinAdMediation::TakeConsentStatus(const MediationConfiguration& configuration) {
    switch (configuration.geography) {
    case Geography::Unknown:
        ConsentManagementPlatformStatus = ConsentStatus::Undefined;
        break;
    case Geography::Gdpr:
        ConsentManagementPlatformStatus = ConsentStatus::Obtained;
        break;
    case Geography::Other:
        ConsentManagementPlatformStatus = ConsentStatus::NotRequired;
        break;
    }
}

void ApplovinAdMediation::UpdateConsentManagementPlatformStatus(ConsentCallback done) {
    Service().ShowConsentFlowForExistingUser(
        Engine::OnMainThread([this, done = std::move(done)](const std::optional<std::string>& error) {
            // An error is reported as Undefined to the caller only; the stored status keeps its
            // former value.
            if (error) {
                Notify(done, false, ConsentStatus::Undefined);
                return;
            }
            TakeConsentStatus(Service().Configuration());
            Notify(done, true, ConsentManagementPlatformStatus);
        }));
}

/// Asks for a bid where the settings have a slot for one. Whatever the answer, it goes to the unit and `load` runs.
void ApplovinAdMediation::LoadAfterBid(const ::Platform::BidRequest& bid, const std::string& unitId,
                                       std::function<void()> load) {
    if (!AdManager::Instance().GetAmazonAdIds().IsValid() || bid.slotId.empty()) {
        load();
        return;
    }
    const auto passOnAs = [&](const char* name) {
        // Captures by copy, since the answer may come when the caller's id and bid are gone. The
        // answer and the error differ only in the parameter name under which the text reaches the
        // unit, and it has to be set before load asks for the ad.
        return Engine::OnMainThread([format = bid.format, unitId, name, load](const std::string& answer) {
            Service().SetUnitLocalParameter(format, unitId, name, answer);
            load();
        });
    };
    Engine::Service<::Platform::HeaderBiddingService>().RequestBid(bid, passOnAs(AmazonEventResponse),
                                                                   passOnAs(AmazonEventError));
}

void ApplovinAdMediation::LoadBanner(AdPosition position) {
    if (bannerState != AdState::Idle) {
        return;
    }
    // Set before the bid is requested, so a second call during the wait is turned away.
    bannerState = AdState::Loading;
    const auto load = [this, position] {
        const Engine::Color color = AdManager::Instance().BannerBackgroundColor();
        Service().CreateBanner(BannerId, KnownOrCentered(position));
        Service().SetBannerBackgroundColor(BannerId, {color.r, color.g, color.b, color.a});
        Service().SetBannerAutoRefresh(BannerId, true);
        // The banner exists from here on, and DestroyBanner acts only in this state. A failed
        // first fill can therefore still take it down through EmitBannerFailedEvent.
        bannerState = AdState::Shown;
    };
    // Reads the flag and clears it in one step. The first load uses it up even when no slot is
    // configured.
    if (std::exchange(isFirstLoadForBanner, false)) {
        const std::string slot = AdManager::Instance().GetAmazonAdIds().BannerId;
        LoadAfterBid({AdFormat::Banner, slot, AmazonBannerWidth, AmazonBannerHeight}, BannerId, load);
    } else {
        load();
    }
}

void ApplovinAdMediation::ShowBanner() {
    Service().SetBannerAutoRefresh(BannerId, true);
    Service().ShowBanner(BannerId);
    bannerState = AdState::Shown;
}

void ApplovinAdMediation::HideBanner() {
    // A hidden banner must not go on fetching ads that nobody sees; ShowBanner turns the refresh
    // on again.
    Service().SetBannerAutoRefresh(BannerId, false);
    Service().HideBanner(BannerId);
    bannerState = AdState::Idle;
}

void ApplovinAdMediation::DestroyBanner() {
    if (bannerState == AdState::Shown) {
        Service().DestroyBanner(BannerId);
        bannerState = AdState::Idle;
    }
}

bool ApplovinAdMediation::IsInterstitialLoaded() const {
    return Service().IsReady(AdFormat::Interstitial, CurrentInterstitialId());
}

void ApplovinAdMediation::LoadInterstitial() {
    if (interstitialState != AdState::Idle) {
        return;
    }
    // Advance adds one before it looks, so -1 makes each load begin with the first candidate. If
    // all ids are empty, the state stays Idle and nothing is asked for.
    interstitialCandidateIndex = -1;
    if (AdvanceInterstitialCandidate()) {
        interstitialState = AdState::Loading;
        LoadInterstitialForId(CurrentInterstitialId(), true);
    }
}

void ApplovinAdMediation::LoadInterstitialForId(const std::string& id, bool first) {
    // Copies the id: the argument may be a temporary, and the load may have to wait for a bid.
    const auto load = [id] { Service().Load(AdFormat::Interstitial, id); };
    // The parameter is tested before the flag, so moving on to a later candidate neither asks for
    // a bid nor uses up the flag.
    if (first && std::exchange(isFirstLoadForInterstitial, false)) {
        LoadAfterBid({AdFormat::Interstitial, AdManager::Instance().GetAmazonAdIds().InterstitialId}, id, load);
    } else {
        load();
    }
}

void ApplovinAdMediation::ShowInterstitial() {
    Service().Show(AdFormat::Interstitial, CurrentInterstitialId());
}

bool ApplovinAdMediation::IsRewardedAdLoaded() const {
    return Service().IsReady(AdFormat::Rewarded, CurrentRewardedVideoId());
}

void ApplovinAdMediation::LoadRewardedAd() {
    if (rewardedState != AdState::Idle) {
        return;
    }
    // A new load starts again from the first id, even if the last ad came from a later one.
    rewardedCandidateIndex = -1;
    if (AdvanceRewardedCandidate()) {
        rewardedState = AdState::Loading;
        LoadRewardedAdForId(CurrentRewardedVideoId(), true);
    }
}

void ApplovinAdMediation::LoadRewardedAdForId(const std::string& id, bool first) {
    const auto load = [id] { Service().Load(AdFormat::Rewarded, id); };
    if (first && std::exchange(isFirstLoadForRewarded, false)) {
        const std::string slot = AdManager::Instance().GetAmazonAdIds().RewardedId;
        LoadAfterBid({AdFormat::Rewarded, slot, AmazonRewardedWidth, AmazonRewardedHeight}, id, load);
    } else {
        load();
    }
}

void ApplovinAdMediation::ShowRewardedAd() {
    Service().Show(AdFormat::Rewarded, CurrentRewardedVideoId());
}

bool ApplovinAdMediation::AllowsAdmobAppOpenAd() const {
    return AppOpenAdsStyle == AppOpenAdsType::OnlyAdmob || AppOpenAdsStyle == AppOpenAdsType::AdmobAndInterstitial;
}

bool ApplovinAdMediation::ShouldShowPreAdsDialogForAppOpenAds() const {
    return AllowsInterstitialAsAppOpenAd() && CanShowIntersitialAsAppOpenAd();
}

bool ApplovinAdMediation::IsAppOpenAdLoaded() const {
    return (AllowsAdmobAppOpenAd() && CanShowAdmobAppOpenAd()) ||
           (AllowsInterstitialAsAppOpenAd() && CanShowIntersitialAsAppOpenAd());
}

void ApplovinAdMediation::InitAppOpenAd() {
    // A second object would drop the held ad and its subscriptions.
    if (admobAppOpenAds) {
        return;
    }
    using Self = ApplovinAdMediation;
    admobAppOpenAds = std::make_shared<AdmobAppOpenAds>();
    // The Emit methods are protected in the base, so their addresses have to be taken through this
    // class.
    admobAppOpenAds->OnLoaded.Subscribe(std::bind_front(&Self::EmitAppOpenAdLoadedEvent, this));
    admobAppOpenAds->OnShown.Subscribe(std::bind_front(&Self::EmitAppOpenAdShownEvent, this));
    admobAppOpenAds->OnClicked.Subscribe(std::bind_front(&Self::EmitAppOpenAdClickedEvent, this));
    admobAppOpenAds->OnRevenuePaid.Subscribe(std::bind_front(&Self::EmitAppOpenAdRevenuePaid, this));
    admobAppOpenAds->OnHidden.Subscribe(std::bind_front(&Self::EmitAppOpenAdHiddenEvent, this));
    admobAppOpenAds->OnFailedToLoad.Subscribe(std::bind_front(&Self::EmitAppOpenAdFailedEvent, this));
    admobAppOpenAds->OnFailedToPlay.Subscribe(std::bind_front(&Self::EmitAppOpenAdFailedToPlayEvent, this));
}

void ApplovinAdMediation::LoadAppOpenAd() {
    // Both sources are loaded side by side, so the interstitial can be ready when AdMob has
    // nothing. Without InitAppOpenAd the AdMob half is skipped.
    if (AllowsAdmobAppOpenAd() && admobAppOpenAds) {
        admobAppOpenAds->Load();
    }
    if (AllowsInterstitialAsAppOpenAd()) {
        LoadInterstitial();
    }
}

bool ApplovinAdMediation::ShowAppOpenAd() {
    // AdMob goes first; the interstitial is tried only when that shows nothing. True means that a
    // show was asked for; a failure to play arrives as an event.
    const bool isShown = AllowsAdmobAppOpenAd() && ShowAdmobAppOpenAd();
    return isShown || (AllowsInterstitialAsAppOpenAd() && ShowInterstitialAsAppOpenAd());
}

bool ApplovinAdMediation::CanShowAdmobAppOpenAd() const {
    return admobAppOpenAds && admobAppOpenAds->IsAvailable();
}

bool ApplovinAdMediation::ShowAdmobAppOpenAd() {
    if (!CanShowAdmobAppOpenAd()) {
        return false;
    }
    isInterstitialShownAsAppOpen = false;
    admobAppOpenAds->Show();
    return true;
}

bool ApplovinAdMediation::ShowInterstitialAsAppOpenAd() {
    if (!CanShowIntersitialAsAppOpenAd()) {
        return false;
    }
    // Set before the show, for the hidden or failed report of this interstitial is routed by it.
    isInterstitialShownAsAppOpen = true;
    ShowInterstitial();
    return true;
}

void ApplovinAdMediation::HandleReport(const AdReport& report) {
    switch (report.format) {
    case AdFormat::Banner:
        return HandleBannerReport(report);
    case AdFormat::Interstitial:
        return HandleInterstitialReport(report);
    case AdFormat::Rewarded:
        return HandleRewardedReport(report);
    }
}

void ApplovinAdMediation::HandleBannerReport(const AdReport& report) {
    switch (report.kind) {
    case AdReport::Kind::Loaded:
        return EmitBannerLoadedEvent(report.unitId);
    case AdReport::Kind::Expanded:
        return EmitBannerExpandedEvent(report.unitId);
    case AdReport::Kind::Collapsed:
        return EmitBannerCollapsedEvent(report.unitId);
    case AdReport::Kind::Clicked:
        return EmitBannerClickedEvent(report.unitId);
    case AdReport::Kind::RevenuePaid:
        return EmitBannerRevenuePaid(report.unitId, RevenueOf(report, AdType::Banner));
    case AdReport::Kind::LoadFailed:
        return EmitBannerFailedEvent(report.unitId, LoadErrorOf(report));
    default:
        return;
    }
}

void ApplovinAdMediation::HandleInterstitialReport(const AdReport& report) {
    switch (report.kind) {
    case AdReport::Kind::Loaded:
        return EmitInterstitialLoadedEvent(report.unitId);
    case AdReport::Kind::Displayed:
        return EmitInterstitialShownEvent(report.unitId);
    case AdReport::Kind::Clicked:
        return EmitInterstitialClickedEvent(report.unitId);
    case AdReport::Kind::RevenuePaid:
        return EmitInterstitialRevenuePaid(report.unitId, RevenueOf(report, AdType::Interstitial));
    case AdReport::Kind::Hidden:
        // Reads and clears the flag, so the next ordinary interstitial is reported as one. The
        // app-open Emit method touches only appOpenState, so interstitialState is reset here; left
        // at Shown, it would make LoadInterstitial return early.
        if (std::exchange(isInterstitialShownAsAppOpen, false)) {
            interstitialState = AdState::Idle;
            return EmitAppOpenAdHiddenEvent(report.unitId);
        }
        return EmitInterstitialHiddenEvent(report.unitId);
    case AdReport::Kind::DisplayFailed:
        if (std::exchange(isInterstitialShownAsAppOpen, false)) {
            interstitialState = AdState::Idle;
            return EmitAppOpenAdFailedToPlayEvent(report.unitId, PlayErrorOf(report));
        }
        return EmitInterstitialFailedToPlayEvent(report.unitId, PlayErrorOf(report));
    case AdReport::Kind::LoadFailed:
        // A report for another unit must not move the index: it would skip the candidate that is
        // still loading.
        if (report.unitId != CurrentInterstitialId()) {
            return;
        }
        // The state stays Loading while the walk goes on, so listeners hear nothing of "a" failing
        // when "b" is tried next. After the last one, the event carries that unit's id and error.
        if (AdvanceInterstitialCandidate()) {
            return LoadInterstitialForId(CurrentInterstitialId(), false);
        }
        return EmitInterstitialFailedEvent(report.unitId, LoadErrorOf(report));
    default:
        return;
    }
}

void ApplovinAdMediation::HandleRewardedReport(const AdReport& report) {
    switch (report.kind) {
    case AdReport::Kind::Loaded:
        return EmitRewardedAdLoadedEvent(report.unitId);
    case AdReport::Kind::Displayed:
        return EmitRewardedAdShownEvent(report.unitId);
    case AdReport::Kind::Clicked:
        return EmitRewardedAdClickedEvent(report.unitId);
    case AdReport::Kind::RevenuePaid:
        return EmitRewardedAdRevenuePaid(report.unitId, RevenueOf(report, AdType::Rewarded));
    case AdReport::Kind::RewardReceived:
        return EmitRewardedAdReceivedRewardEvent(report.unitId,
                                                 {report.reward.label, static_cast<float>(report.reward.amount)});
    case AdReport::Kind::Hidden:
        return EmitRewardedAdHiddenEvent(report.unitId);
    case AdReport::Kind::DisplayFailed:
        return EmitRewardedAdFailedToPlayEvent(report.unitId, PlayErrorOf(report));
    case AdReport::Kind::LoadFailed:
        // Same rule as for interstitials, with an index of its own, so the two walks do not
        // disturb each other.
        if (report.unitId != CurrentRewardedVideoId()) {
            return;
        }
        if (AdvanceRewardedCandidate()) {
            return LoadRewardedAdForId(CurrentRewardedVideoId(), false);
        }
        return EmitRewardedAdFailedEvent(report.unitId, LoadErrorOf(report));
    default:
        return;
    }
}

} // namespace Zandrix::Ads
