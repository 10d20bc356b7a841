#pragma once

#include "engine/core/data/Fields.h"
#include "sdk/Ads/AdRevenue.h"

#include <string>

namespace Zandrix::Ads {

/// The stored count and revenue of all paid impressions since the install. Revenue is in US dollars.
/// Whatever takes a type gives -1 for a value that is none of the four.
struct AdData {
    static void Describe(Engine::Fields<AdData>& fields);

    /// Returns the new count of the record's format. A revenue of 0 or less is counted but adds nothing.
    int AddImpression(const AdRevenue& revenue);

    int GetTotalImpressions(AdType type) const;
    int GetTotalImpressionsOfFullScreenAds() const;
    double GetTotalAdRevenue(AdType type) const;
    double GetTotalAdRevenue() const;
    /// The revenue of a thousand impressions; 0 before the first.
    double GetCostPerMille(AdType type) const;
    /// A table with a line for each format and one for the total.
    std::string ToString() const;

    int TotalImpressionsOfBanners = 0;
    double TotalRevenueOfBanners = 0;
    int TotalImpressionsOfInterstitials = 0;
    double TotalRevenueOfInterstitials = 0;
    int TotalImpressionsOfRewardedVideos = 0;
    double TotalRevenueOfRewardedVideos = 0;
    int TotalImpressionsOfAppOpenAds = 0;
    double TotalRevenueOfAppOpenAds = 0;
};

} // namespace Zandrix::Ads
