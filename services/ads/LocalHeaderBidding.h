#pragma once

#include "platform/HeaderBiddingService.h"
#include "services/Journal.h"
#include "services/Responder.h"

namespace Services {

/// Answers each request with a bid for a house ad. Its journal is "header-bidding".
class LocalHeaderBidding : public Platform::HeaderBiddingService {
public:
    explicit LocalHeaderBidding(Platform::Device& device) : bids(device), journal(device, "header-bidding") {}

    void Initialize(const std::string& appId) override;
    void RequestBid(const Platform::BidRequest& request, Answer onResponse, Answer onError) override;

    Responder bids;

private:
    Journal journal;
    bool isInitialized = false;
};

} // namespace Services
