/*
 * Ties each setting to a text name and cleans the ids. `Describe` hands over the fields of the
 * base id sets first and then those of the ad manager itself. `TrimAll` works on the filled
 * object: it lets the base put its eight sets in order, then trims the ids that lie outside them.
 * It belongs after the fields are filled and before an id is used.
 */
#include "sdk/Ads/AdSettings.h"

#include "sdk/Storages/TextValue.h"

namespace Zandrix::Ads {

// The names are given as text beside the member pointers, so renaming a member does not rename its
// setting. Spellings such as "Corutine" and the capital in "UsesApplovinConsentFlow" are part of
// these names and have to stay as long as existing data uses them. A new member needs its own
// entry here.
void AdSettings::Describe(Engine::Fields<AdSettings>& fields) {
    fields.Include<AdIdSets>()
        .Add("isAvailable", &AdSettings::isAvailable)
        .Add("setsDefaultConditions", &AdSettings::setsDefaultConditions)
        .Add("intervalToRerequest", &AdSettings::intervalToRerequest)
        .Add("intervalToRerequestForFailed", &AdSettings::intervalToRerequestForFailed)
        .Add("intervalInitialAdLoadCorutine", &AdSettings::intervalInitialAdLoadCorutine)
        .Add("intervalAdLoadCorutine", &AdSettings::intervalAdLoadCorutine)
        .Add("loadPriorityBanner", &AdSettings::loadPriorityBanner)
        .Add("loadPriorityInterstitial", &AdSettings::loadPriorityInterstitial)
        .Add("loadPriorityReward", &AdSettings::loadPriorityReward)
        .Add("loadPriorityAppOpen", &AdSettings::loadPriorityAppOpen)
        .Add("mediationType", &AdSettings::mediationType)
        .Add("sdkKey", &AdSettings::sdkKey)
        .Add("UsesApplovinConsentFlow", &AdSettings::UsesApplovinConsentFlow)
        .Add("usesApplovinMultiAdUnitLoading", &AdSettings::usesApplovinMultiAdUnitLoading)
        .Add("admobAppIdForAndroid", &AdSettings::admobAppIdForAndroid)
        .Add("admobAppIdForIos", &AdSettings::admobAppIdForIos)
        .Add("admobAppOpenAdIdForAndroid", &AdSettings::admobAppOpenAdIdForAndroid)
        .Add("admobAppOpenAdIdForIos", &AdSettings::admobAppOpenAdIdForIos)
        .Add("amazonAdIdsForAndroid", &AdSettings::amazonAdIdsForAndroid)
        .Add("amazonAdIdsForIos", &AdSettings::amazonAdIdsForIos)
        .Add("usesBanner", &AdSettings::usesBanner)
        .Add("showsBannerOnOpen", &AdSettings::showsBannerOnOpen)
        .Add("bannerPosition", &AdSettings::bannerPosition)
        .Add("bannerBackgroundTemplate", &AdSettings::bannerBackgroundTemplate)
        .Add("bannerBackgroundColor", &AdSettings::bannerBackgroundColor)
        .Add("usesInterstitial", &AdSettings::usesInterstitial)
        .Add("usesRewardBasedVideo", &AdSettings::usesRewardBasedVideo)
        .Add("usesAppOpenAds", &AdSettings::usesAppOpenAds)
        .Add("showsAppOpenAds", &AdSettings::showsAppOpenAds)
        .Add("preAdsDialogTemplate", &AdSettings::preAdsDialogTemplate)
        .Add("thresholdsForInterstitialImpressionEvent", &AdSettings::thresholdsForInterstitialImpressionEvent)
        .Add("showsDebugLog", &AdSettings::showsDebugLog)
        .Add("modeInDevelopmentBuild", &AdSettings::modeInDevelopmentBuild)
        .Add("dummyAdsScreenTemplate", &AdSettings::dummyAdsScreenTemplate)
        .Add("initsMainMediationSdkInDummyAdMediation", &AdSettings::initsMainMediationSdkInDummyAdMediation);
}

void AdSettings::TrimAll() {
    // Reaches only the sets that `AdIdSets::All` lists. The AdMob app ids and the Amazon ids are
    // not among them, hence the steps below.
    Tidy();
    // The list holds pointers because a list of strings would hold copies, and the members would
    // stay untrimmed. Each trimmed string is complete before it replaces the old one, so the
    // result of `Trimmed` may point into the text being replaced.
    for (std::string* id :
         {&admobAppIdForAndroid, &admobAppIdForIos, &admobAppOpenAdIdForAndroid, &admobAppOpenAdIdForIos}) {
        *id = std::string(Storages::Trimmed(*id));
    }
    amazonAdIdsForAndroid.Trim();
    amazonAdIdsForIos.Trim();
}

} // namespace Zandrix::Ads
