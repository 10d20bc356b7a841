/*
 * Keeps the number and revenue of paid impressions by ad format and derives totals and averages
 * from them. The constant table `Columns` ties an `AdType` to its label and to the two members
 * that hold its numbers, so calls that take a type look up a row instead of switching over
 * formats. The totals across formats and `Describe` name the members directly, so a new format has
 * to be added there as well as in the table.
 */
#include "sdk/Ads/AdData.h"

#include "sdk/Common/CappedSum.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace Zandrix::Ads {

namespace {

struct Column {
    AdType type;
    std::string_view label;
    // A pointer to member names a field without an object; `this->*column->impressions` then picks
    // that field in the object at hand.
    int AdData::*impressions;
    double AdData::*revenue;
};

constexpr std::array Columns{
    Column{AdType::Banner, "BN", &AdData::TotalImpressionsOfBanners, &AdData::TotalRevenueOfBanners},
    Column{AdType::Interstitial, "IV", &AdData::TotalImpressionsOfInterstitials, &AdData::TotalRevenueOfInterstitials},
    Column{AdType::Rewarded, "RV", &AdData::TotalImpressionsOfRewardedVideos, &AdData::TotalRevenueOfRewardedVideos},
    Column{AdType::AppOpen, "AO", &AdData::TotalImpressionsOfAppOpenAds, &AdData::TotalRevenueOfAppOpenAds},
};

const Column* ColumnOf(AdType type) {
    const auto found = std::ranges::find(Columns, type, &Column::type);
    // The address points into `Columns`, which lives as long as the program, so callers may keep
    // it. Null stands for a type without a row.
    return found == Columns.end() ? nullptr : &*found;
}

std::string Dollars(double amount) {
    // Six decimals keep the revenue of a single impression visible: 0.0025 gives "$0.002500",
    // where cents would show nothing.
    return fmt::format("${:.6f}", amount);
}

} // namespace

void AdData::Describe(Engine::Fields<AdData>& fields) {
    fields.Add("TotalImpressionsOfBanners", &AdData::TotalImpressionsOfBanners)
        .Add("TotalRevenueOfBanners", &AdData::TotalRevenueOfBanners)
        .Add("TotalImpressionsOfInterstitials", &AdData::TotalImpressionsOfInterstitials)
        .Add("TotalRevenueOfInterstitials", &AdData::TotalRevenueOfInterstitials)
        .Add("TotalImpressionsOfRewardedVideos", &AdData::TotalImpressionsOfRewardedVideos)
        .Add("TotalRevenueOfRewardedVideos", &AdData::TotalRevenueOfRewardedVideos)
        .Add("TotalImpressionsOfAppOpenAds", &AdData::TotalImpressionsOfAppOpenAds)
        .Add("TotalRevenueOfAppOpenAds", &AdData::TotalRevenueOfAppOpenAds);
}

int AdData::AddImpression(const AdRevenue& revenue) {
    const Column* column = ColumnOf(revenue.AdType);
    if (!column) {
        return -1;
    }
    // A NaN fails this test too, so it cannot spoil the stored sum.
    if (revenue.Revenue > 0) {
        this->*column->revenue += revenue.Revenue;
    }
    int& impressions = this->*column->impressions;
    impressions = CappedSum(impressions, 1);
    return impressions;
}

int AdData::GetTotalImpressions(AdType type) const {
    const Column* column = ColumnOf(type);
    return column ? this->*column->impressions : -1;
}

int AdData::GetTotalImpressionsOfFullScreenAds() const {
    return CappedSum(CappedSum(TotalImpressionsOfInterstitials, TotalImpressionsOfRewardedVideos),
                     TotalImpressionsOfAppOpenAds);
}

double AdData::GetTotalAdRevenue(AdType type) const {
    const Column* column = ColumnOf(type);
    return column ? this->*column->revenue : -1;
}

double AdData::GetTotalAdRevenue() const {
    return TotalRevenueOfBanners + TotalRevenueOfInterstitials + TotalRevenueOfRewardedVideos +
           TotalRevenueOfAppOpenAds;
}

double AdData::GetCostPerMille(AdType type) const {
    if (!ColumnOf(type)) {
        return -1;
    }
    const int impressions = GetTotalImpressions(type);
    // No impressions would mean a division by zero. Otherwise, $0.05 from 20 impressions is 0.0025
    // each, hence 2.5 for a thousand.
    return impressions == 0 ? 0 : GetTotalAdRevenue(type) / impressions * 1000;
}

std::string AdData::ToString() const {
    std::string text;
    for (const Column& column : Columns) {
        // The amount becomes text first, so that the dollar sign counts towards the width of 10:
        // "$12.500000" just fills it, and longer amounts push the column out.
        text += fmt::format("{}:\t{:>10} times,\t{:>10}\n", column.label, this->*column.impressions,
                            Dollars(this->*column.revenue));
    }
    return text + fmt::format("TOTAL:\t{:>10}", Dollars(GetTotalAdRevenue()));
}

} // namespace Zandrix::Ads
