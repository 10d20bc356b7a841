#include "sdk/Analytics/Adapters/FilteredAnalyticsAdapter.h"

#include <algorithm>

namespace Zandrix::Analytics::Adapters {

void FilteredAnalyticsAdapter::AddFilter(const std::vector<Filter>& more) {
    filters.insert(filters.end(), more.begin(), more.end());
}

bool FilteredAnalyticsAdapter::_SendEvent(const IEventKey& eventKey, const EventValues& values) {
    if (std::ranges::none_of(filters, [&](const Filter& filter) { return filter->IsTargetEventKey(eventKey); })) {
        return false;
    }
    Send(eventKey, values);
    return true;
}

} // namespace Zandrix::Analytics::Adapters
