#pragma once

#include "sdk/Ads/AdType.h"

#include <string>

namespace Zandrix::Ads {

/// One paid impression.
class AdRevenue {
public:
    AdRevenue(double revenue, std::string currencyCode, std::string adNetwork, Ads::AdType adType, std::string adUnitId,
              std::string adPlacementId, std::string revenuePrecision);

    /// The service's own name for the format. Throws `std::logic_error` while it is empty.
    const std::string& AdFormat() const;
    void SetAdFormat(std::string value) { adFormat = std::move(value); }

    std::string ToString() const;

    double Revenue; ///< In the unit of `CurrencyCode`.
    std::string CurrencyCode;
    std::string AdNetwork; ///< The network that served the ad.
    Ads::AdType AdType;
    std::string AdUnitId;
    std::string AdPlacementId;
    std::string RevenuePrecision;

private:
    std::string adFormat;
};

} // namespace Zandrix::Ads
