/*
 * Writes an event's name and, if it has parameters, a nested record with one member for each. The
 * entry stays open, so a caller may add members of its own afterwards.
 */
#include "services/reporting/EventEntry.h"

#include "engine/core/data/Codec.h"

namespace Services {

void WriteEvent(const Engine::Writer& entry, std::string_view name, const Platform::EventParameters& parameters) {
    entry.Member("name").SetString(name);
    if (parameters.empty()) {
        return;
    }
    const Engine::Writer record = entry.Member("parameters");
    record.BeginRecord();
    for (const Platform::EventParameter& parameter : parameters) {
        // The visit picks the Set that fits the type which the value holds.
        std::visit([&](const auto& value) { record.Member(parameter.name).Set(value); }, parameter.value);
    }
}

} // namespace Services
