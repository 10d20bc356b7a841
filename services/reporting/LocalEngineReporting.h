/*
 * Journals custom events in the same shape as the other reporting services, since WriteEvent lays
 * out the entry; nothing is answered, so there is no responder here and no failure to handle.
 */
#pragma once

#include "platform/EngineReporting.h"
#include "services/Journal.h"
#include "services/reporting/EventEntry.h"

namespace Services {

/// Writes each event to the journal "engine-reporting".
class LocalEngineReporting : public Platform::EngineReporting {
public:
    explicit LocalEngineReporting(Platform::Device& device) : journal(device, "engine-reporting") {}

    void ReportCustomEvent(const std::string& name, const Platform::EventParameters& parameters) override {
        journal.Append("event", [&](const Engine::Writer& entry) { WriteEvent(entry, name, parameters); });
    }

private:
    Journal journal;
};

} // namespace Services
