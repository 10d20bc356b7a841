/*
 * Carries the figures of one paid impression and prints them as a short text. The format name is
 * no constructor argument, so `SetAdFormat` has to run before `AdFormat` is read.
 */
#include "sdk/Ads/AdRevenue.h"

#include "engine/core/Names.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Zandrix::Ads {

AdRevenue::AdRevenue(double revenue, std::string currencyCode, std::string adNetwork, Ads::AdType adType,
                     std::string adUnitId, std::string adPlacementId, std::string revenuePrecision)
    : Revenue(revenue), CurrencyCode(std::move(currencyCode)), AdNetwork(std::move(adNetwork)), AdType(adType),
      AdUnitId(std::move(adUnitId)), AdPlacementId(std::move(adPlacementId)),
      RevenuePrecision(std::move(revenuePrecision)) {}

const std::string& AdRevenue::AdFormat() const {
    if (adFormat.empty()) {
        throw std::logic_error("AdFormat must not be null or empty.");
    }
    return adFormat;
}

std::string AdRevenue::ToString() const {
    std::string amount = fmt::format("{:.4f}", Revenue);
    // Drops the zeros that four fixed decimals leave behind: 0.0120 becomes "0.012", and 10.0000
    // becomes "10.", whose point goes next. The point ends the search, so the zero of the 10
    // stays.
    amount.erase(amount.find_last_not_of('0') + 1);
    if (amount.ends_with('.')) {
        amount.pop_back();
    }
    return fmt::format("{}{} - {}:{} ({})", amount, CurrencyCode, AdNetwork, Engine::EnumName(AdType),
                       RevenuePrecision);
}

} // namespace Zandrix::Ads
