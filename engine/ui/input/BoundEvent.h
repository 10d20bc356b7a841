#pragma once

#include "engine/core/Event.h"
#include "engine/core/scene/Listener.h"

#include <vector>

namespace Engine {

/// An event that data can bind listeners to: "GameManager:Retry", or a list of such. Those are called first, are not
/// removed by `Clear`, and are all that a copy takes along.
class BoundEvent : public Event<> {
public:
    BoundEvent() = default;
    // Not Event's copy: the handlers that code subscribed stay with the original.
    // NOLINTNEXTLINE(bugprone-copy-constructor-init)
    BoundEvent(const BoundEvent& other) : Event(), listeners(other.listeners) {}
    BoundEvent& operator=(const BoundEvent& other);

    void Raise() const;

    void Read(const Reader& reader);
    void Repoint(const Copies& copies);

private:
    std::vector<Listener> listeners;
};

} // namespace Engine
