/*
 * Journals each call and answers a bid request with a made-up bid text that names the slot, or
 * with an error.
 */
#include "services/ads/LocalHeaderBidding.h"

namespace Services {

void LocalHeaderBidding::Initialize(const std::string& appId) {
    isInitialized = true;
    journal.Append("initialize", [&](const Engine::Writer& entry) { entry.Member("app").Set(appId); });
}

void LocalHeaderBidding::RequestBid(const Platform::BidRequest& request, Answer onResponse, Answer onError) {
    journal.Append("requestBid", [&](const Engine::Writer& entry) {
        entry.Member("slot").Set(request.slotId);
        entry.Member("size").Set(std::vector{request.width, request.height});
    });
    // `isInitialized` is copied at the time of the request, so an `Initialize` that comes before
    // the answer but after the request does not rescue it.
    bids.Answer([slot = request.slotId, isReady = isInitialized, onResponse, onError](bool succeeds) {
        if (succeeds && isReady) {
            onResponse("house bid for " + slot);
        } else {
            onError("no bid for " + slot);
        }
    });
}

} // namespace Services
