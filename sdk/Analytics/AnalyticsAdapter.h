#pragma once

#include "sdk/Analytics/EventKey.h"

namespace Zandrix::Analytics {

/// Marks whatever may be offered to the hub as an adapter.
class IAdapter {
public:
    virtual ~IAdapter() = default;
};

/// Something that takes analytics events: the hub, or its view of one reporting service.
class AnalyticsAdapter : public IAdapter {
public:
    /// True when the event was accepted.
    template <class... T>
    bool SendEvent(const EventKey<T...>& eventKey, EventArgument<T>... values) {
        return _SendEvent(eventKey, {T(values)...});
    }

    /// `SendEvent` with its values packed.
    virtual bool _SendEvent(const IEventKey& eventKey, const EventValues& values) = 0;
    /// Starts the service behind the adapter, if it needs a start, once the user has consented.
    virtual void Activate(bool /*active*/) {}
};

} // namespace Zandrix::Analytics
