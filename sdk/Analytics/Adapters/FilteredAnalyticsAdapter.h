#pragma once

#include "sdk/Analytics/Adapters/EventKeyFilter.h"
#include "sdk/Analytics/AnalyticsAdapter.h"

#include <vector>

namespace Zandrix::Analytics::Adapters {

/// An adapter whose service gets the events that any one of its filters accepts.
class FilteredAnalyticsAdapter : public AnalyticsAdapter {
public:
    explicit FilteredAnalyticsAdapter(std::vector<Filter> filters = {}) : filters(std::move(filters)) {}

    void AddFilter(const std::vector<Filter>& more);
    bool _SendEvent(const IEventKey& eventKey, const EventValues& values) override;

protected:
    /// Delivers an accepted event.
    virtual void Send(const IEventKey& key, const EventValues& values) = 0;

private:
    std::vector<Filter> filters;
};

} // namespace Zandrix::Analytics::Adapters
