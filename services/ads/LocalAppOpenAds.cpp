/*
 * Hands out app-open ads that open a card on the main thread and report back on a worker thread.
 * `Load` answers through one responder with a new ad or a "No fill." message. `Show` on that ad
 * goes through the other responder, moves to the main thread and opens the card, at most once for
 * each ad.
 */
#include "services/ads/LocalAppOpenAds.h"

#include "engine/core/OnMainThread.h"
#include "services/ads/HouseAdCard.h"

namespace Services {

namespace {

constexpr std::int64_t MicrosPerImpression = 5'000;

} // namespace

// Has to be owned by a `shared_ptr` before `Show` is called, since `shared_from_this` throws
// otherwise; `Load` sees to that. The service is held by reference and must outlive its ads.
class LocalAppOpenAds::Ad : public Platform::AppOpenAd, public std::enable_shared_from_this<Ad> {
public:
    explicit Ad(LocalAppOpenAds& service) : service(service) {}

    std::string SourceName() const override { return "House"; }
    std::string SourceInstanceName() const override { return "house-card"; }
    void SetCallbacks(Callbacks value) override { callbacks = std::move(value); }
    void Destroy() override { isSpent = true; }

    void Show() override {
        service.journal.Append("show");
        // The ad is spent when asked for, not when it opens, so a second call fails even while the
        // first still waits. A failed attempt does not give the ad back.
        const bool wasSpent = std::exchange(isSpent, true);
        service.shows.Answer(Engine::OnMainThread([self = shared_from_this(), wasSpent](bool succeeds) {
            if (succeeds && !wasSpent) {
                self->Open();
            } else {
                self->Call(self->callbacks.failed, "The ad cannot be played.");
            }
        }));
    }

private:
    void Open() {
        // The card's handlers hold this pointer, which keeps the ad alive while the card is up
        // even if the caller has dropped it.
        const auto self = shared_from_this();
        const auto error = HouseAdCard::Open({.clicked = [self] { self->Call(self->callbacks.clicked); },
                                              .closed = [self] { self->Call(self->callbacks.closed); }});
        if (error) {
            Call(callbacks.failed, error);
        } else {
            Call(callbacks.opened);
            Call(callbacks.paid, Value{MicrosPerImpression, "USD", Precision::Estimated});
        }
    }

    /// On the worker thread.
    template <class Callback, class... Args>
    void Call(const Callback& callback, Args... args) const {
        // An unset callback is skipped. The task takes copies of the callback and its arguments,
        // so `SetCallbacks` can replace them before it runs.
        if (callback) {
            service.device.RunInBackground({}, [callback, args...] { callback(args...); });
        }
    }

    LocalAppOpenAds& service;
    Callbacks callbacks;
    bool isSpent = false;
};

void LocalAppOpenAds::Load(const std::string& unitId, Loaded done) {
    journal.Append("load", [&](const Engine::Writer& entry) { entry.Member("unit").Set(unitId); });
    loads.Answer([this, done = std::move(done)](bool succeeds) {
        if (succeeds) {
            done(std::make_shared<Ad>(*this), std::nullopt);
        } else {
            done(nullptr, "No fill.");
        }
    });
}

} // namespace Services
