#pragma once

#include "platform/AdMediationService.h"

#include <functional>
#include <string>

namespace Platform {

struct BidRequest {
    AdFormat format = AdFormat::Interstitial;
    std::string slotId{};
    int width = 0; ///< In density-independent pixels; an interstitial has no size.
    int height = 0;
};

/// Bids for an ad slot before the mediation service fills it. Both answers are opaque: they are only passed on to
/// that service. It is called on the main thread, and calls back on any thread.
class HeaderBiddingService {
public:
    using Answer = std::function<void(const std::string&)>;

    virtual ~HeaderBiddingService() = default;

    virtual void Initialize(const std::string& appId) = 0;
    virtual void RequestBid(const BidRequest& request, Answer onResponse, Answer onError) = 0;
};

} // namespace Platform
