/*
 * Keeps a list of listeners that can be read from data, and calls them ahead of those of the base
 * event.
 */
#include "engine/ui/input/BoundEvent.h"

namespace Engine {

BoundEvent& BoundEvent::operator=(const BoundEvent& other) {
    // Only the listeners are copied; the base event's own state stays as it was.
    listeners = other.listeners;
    return *this;
}

void BoundEvent::Raise() const {
    for (const Listener& listener : listeners) {
        Guarded(nullptr, [&listener] { listener.Invoke(); });
    }
    Event::Raise();
}

void BoundEvent::Read(const Reader& reader) {
    // A lone string is read as a list of one listener.
    listeners = reader.IsString() ? std::vector{reader.As<Listener>()} : reader.As<std::vector<Listener>>();
}

void BoundEvent::Repoint(const Copies& copies) {
    Codec<std::vector<Listener>>::Repoint(listeners, copies);
}

} // namespace Engine
