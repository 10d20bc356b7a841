#pragma once

#include "sdk/Analytics/EventKey.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Zandrix::Analytics::Adapters {

/// Decides by an event's key whether a service gets the event.
class EventKeyFilter {
public:
    virtual ~EventKeyFilter() = default;

    virtual bool IsTargetEventKey(const IEventKey& key) const = 0;
};

using Filter = std::shared_ptr<const EventKeyFilter>;

class AllFilter : public EventKeyFilter {
public:
    bool IsTargetEventKey(const IEventKey& /*key*/) const override { return true; }
};

class ZeroArgFilter : public EventKeyFilter {
public:
    bool IsTargetEventKey(const IEventKey& key) const override { return key.ParameterCount() == 0; }
};

class OneArgFilter : public EventKeyFilter {
public:
    bool IsTargetEventKey(const IEventKey& key) const override { return key.ParameterCount() == 1; }
};

class EventNameFilter : public EventKeyFilter {
public:
    explicit EventNameFilter(std::set<std::string> eventNames) : eventNames(std::move(eventNames)) {}
    explicit EventNameFilter(const std::vector<std::string_view>& names) : eventNames(names.begin(), names.end()) {}

    bool IsTargetEventKey(const IEventKey& key) const override { return eventNames.contains(key.EventName()); }

private:
    std::set<std::string> eventNames;
};

/// Accepts just these key objects, and no other of the same name. They outlive the filter.
class EventKeyListFilter : public EventKeyFilter {
public:
    explicit EventKeyListFilter(std::set<const IEventKey*> keys) : eventNames(std::move(keys)) {}

    bool IsTargetEventKey(const IEventKey& key) const override { return eventNames.contains(&key); }

private:
    std::set<const IEventKey*> eventNames;
};

class NotFilter : public EventKeyFilter {
public:
    explicit NotFilter(Filter inner) : inner(std::move(inner)) {}

    const Filter& Inner() const { return inner; }
    bool IsTargetEventKey(const IEventKey& key) const override { return !inner->IsTargetEventKey(key); }

private:
    Filter inner;
};

/// Accepts what all of its filters accept.
class AndFilter : public EventKeyFilter {
public:
    explicit AndFilter(const std::vector<Filter>& parts = {});

    /// Another `AndFilter` is added as its filters.
    AndFilter& AddFilter(const Filter& filter);
    const std::vector<Filter>& Filters() const { return filters; }
    bool IsTargetEventKey(const IEventKey& key) const override;

private:
    std::vector<Filter> filters;
};

inline namespace EventKeyFilterExtensions {

Filter And(const Filter& first, const Filter& second);
/// Of a `NotFilter`, its inner filter.
Filter Not(const Filter& filter);

} // namespace EventKeyFilterExtensions

} // namespace Zandrix::Analytics::Adapters
