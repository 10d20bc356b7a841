/*
 * Plays an attribution service that journals what the app reports and answers its questions from
 * memory. Start stores the handler for source changes, and Attribute sets the source and tells
 * that handler. Both the handler and a direct request get the source through RequestSource, so
 * they share one responder and one way of failing.
 */
#include "services/reporting/LocalAttribution.h"

#include "services/LocalId.h"

namespace Services {

// The source must be stored before the request, because RequestSource copies it at once. Before
// Start there is no handler, and the source is merely kept for later requests.
void LocalAttribution::Attribute(const Source& value) {
    source = value;
    if (onSourceChanged) {
        RequestSource(onSourceChanged);
    }
}

// Storing the handler does not call it. To hear of a source as it arrives, the app must have
// called Start before Attribute runs. A second Start replaces the handler.
void LocalAttribution::Start(const Configuration& configuration) {
    onSourceChanged = configuration.onSourceChanged;
    journal.Append("start", [&](const Engine::Writer& entry) {
        // Enumerators are written by name, so the journal does not depend on their numeric values.
        entry.Member("environment").SetString(Engine::EnumName(configuration.environment));
        entry.Member("logLevel").SetString(Engine::EnumName(configuration.logLevel));
        entry.Member("deduplicationIdLimit").Set(configuration.deduplicationIdLimit);
        entry.Member("sendsInBackground").Set(configuration.sendsInBackground);
        entry.Member("includesCostData").Set(configuration.includesCostData);
        entry.Member("opensDeferredDeepLinks").Set(configuration.opensDeferredDeepLinks);
    });
}

void LocalAttribution::SetEnabled(bool enabled) {
    journal.Append("setEnabled", [&](const Engine::Writer& entry) { entry.Member("enabled").Set(enabled); });
}

void LocalAttribution::SetMeasurementConsent(bool granted) {
    journal.Append("measurementConsent", [&](const Engine::Writer& entry) { entry.Member("granted").Set(granted); });
}

void LocalAttribution::RequestDeviceId(std::function<void(std::string)> done) {
    // The callback is simply dropped on failure, so a caller must not wait for it without end.
    queries.Answer([id = LocalId(device, "attribution"), done = std::move(done)](bool succeeds) {
        if (succeeds) {
            done(id);
        }
    });
}

void LocalAttribution::RequestSource(SourceHandler done) {
    // The source is copied when asked for. If Attribute runs twice before the first answer, each
    // answer carries the source of its own call. Unlike the device id, a failure does reach the
    // callback, as an empty optional; that holds for the stored handler too.
    queries.Answer([known = source, done = std::move(done)](bool succeeds) {
        done(succeeds ? std::optional(known) : std::nullopt);
    });
}

void LocalAttribution::TrackEvent(const Event& event) {
    journal.Append("event", [&](const Engine::Writer& entry) {
        entry.Member("token").Set(event.token);
        entry.Member("callbackParameters").Set(event.callbackParameters);
        entry.Member("partnerParameters").Set(event.partnerParameters);
    });
}

void LocalAttribution::TrackAdRevenue(const AdRevenue& revenue) {
    journal.Append("adRevenue", [&](const Engine::Writer& entry) {
        entry.Member("source").Set(revenue.source);
        entry.Member("revenue").Set(revenue.revenue);
        entry.Member("currency").Set(revenue.currency);
        entry.Member("network").Set(revenue.network);
        entry.Member("unit").Set(revenue.unit);
        entry.Member("placement").Set(revenue.placement);
    });
}

void LocalAttribution::UpdateConversionValue(int value, const std::string& coarseValue, bool locksWindow) {
    journal.Append("conversionValue", [&](const Engine::Writer& entry) {
        entry.Member("value").Set(value);
        entry.Member("coarseValue").Set(coarseValue);
        entry.Member("locksWindow").Set(locksWindow);
    });
}

} // namespace Services
