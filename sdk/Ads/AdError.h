#pragma once

namespace Zandrix::Ads {

/// Why a request for an ad came to nothing. 9 is reserved.
enum class AdError {
    None = 0,
    NotAvailable = 1,              ///< Advertising is switched off, or the format is not used.
    NotDecidedConsent = 2,         ///< The user has not accepted the terms.
    NotInternetReachable = 3,      ///< No ad is loaded, and there is no network.
    NotInitedYet = 4,              ///< The ad units are not initialised.
    FailedToLoad = 5,              ///< Banners only.
    FailedToPlay = 6,              ///< Also: the pre-ads dialog was closed or busy.
    NotLoadedYet = 7,              ///< No ad is loaded although there is a network.
    SkippedByUser = 8,             ///< A video was closed before its reward.
    SkippedByConditionToShow = 10, ///< The placement's condition does not hold, or app-open ads are switched off.
};

} // namespace Zandrix::Ads
