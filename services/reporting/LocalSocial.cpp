/*
 * Plays a social network's SDK: calls are journalled, and initialization is answered through a
 * responder. Only a successful answer changes any state.
 */
#include "services/reporting/LocalSocial.h"

#include "services/reporting/EventEntry.h"

namespace Services {

void LocalSocial::SetDataProcessingOptions(const std::vector<std::string>& options, std::optional<Location> location) {
    journal.Append("dataProcessingOptions", [&](const Engine::Writer& entry) {
        entry.Member("options").Set(options);
        // With no location both members are left out, so the journal tells a missing location from
        // one whose numbers are zero.
        if (location) {
            entry.Member("country").Set(location->country);
            entry.Member("state").Set(location->state);
        }
    });
}

void LocalSocial::Initialize(std::function<void()> done) {
    journal.Append("initialize");
    initialization.Answer([this, done = std::move(done)](bool succeeds) {
        if (succeeds) {
            // The flag is set first, so that the callback already finds IsInitialized() true. On
            // failure the callback is not run.
            isInitialized = true;
            done();
        }
    });
}

void LocalSocial::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                              const Platform::EventParameters& parameters) {
    journal.Append("event", [&](const Engine::Writer& entry) {
        WriteEvent(entry, name, parameters);
        // The sum stands beside the parameters, not among them, and an absent one is not written
        // as zero.
        if (valueToSum) {
            entry.Member("valueToSum").Set(*valueToSum);
        }
    });
}

} // namespace Services
