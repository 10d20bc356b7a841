#include "sdk/Analytics/Adapters/EventKeyFilter.h"

#include <algorithm>

namespace Zandrix::Analytics::Adapters {

AndFilter::AndFilter(const std::vector<Filter>& parts) {
    for (const Filter& part : parts) {
        AddFilter(part);
    }
}

AndFilter& AndFilter::AddFilter(const Filter& filter) {
    const auto* nested = dynamic_cast<const AndFilter*>(filter.get());
    const std::vector<Filter> added = nested ? nested->filters : std::vector{filter};
    filters.insert(filters.end(), added.begin(), added.end());
    return *this;
}

bool AndFilter::IsTargetEventKey(const IEventKey& key) const {
    return std::ranges::all_of(filters, [&key](const Filter& filter) { return filter->IsTargetEventKey(key); });
}

Filter EventKeyFilterExtensions::And(const Filter& first, const Filter& second) {
    return std::make_shared<AndFilter>(std::vector{first, second});
}

Filter EventKeyFilterExtensions::Not(const Filter& filter) {
    if (const auto* negation = dynamic_cast<const NotFilter*>(filter.get())) {
        return negation->Inner();
    }
    return std::make_shared<NotFilter>(filter);
}

} // namespace Zandrix::Analytics::Adapters
