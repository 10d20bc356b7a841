#pragma once

#include "sdk/Analytics/Adapters/FilteredAnalyticsAdapter.h"

#include <memory>

// The hub's view of each reporting service. `CreateDefault` makes one with the filters that its comment describes.
namespace Zandrix::Analytics::Adapters {

/// Writes every event to the debug log.
class LogAnalyticsAdapter : public AnalyticsAdapter {
public:
    bool _SendEvent(const IEventKey& eventKey, const EventValues& values) override;
    void Activate(bool active) override;
};

/// Attribution gets the events of its token table, but never revenue, which reaches it by a report of its own.
class AdjustAnalyticsAdapter : public FilteredAnalyticsAdapter {
public:
    using FilteredAnalyticsAdapter::FilteredAnalyticsAdapter;

    static std::shared_ptr<AdjustAnalyticsAdapter> CreateDefault();

private:
    void Send(const IEventKey& key, const EventValues& values) override;
};

/// The app-services suite gets every event but the installer's name.
class FirebaseAnalyticsAdapter : public FilteredAnalyticsAdapter {
public:
    using FilteredAnalyticsAdapter::FilteredAnalyticsAdapter;

    static std::shared_ptr<FirebaseAnalyticsAdapter> CreateDefault();

    void Activate(bool active) override;

private:
    void Send(const IEventKey& key, const EventValues& values) override;
};

/// The social service gets every event.
class FacebookAnalyticsAdapter : public FilteredAnalyticsAdapter {
public:
    using FilteredAnalyticsAdapter::FilteredAnalyticsAdapter;

    static std::shared_ptr<FacebookAnalyticsAdapter> CreateDefault();

    void Activate(bool active) override;

private:
    void Send(const IEventKey& key, const EventValues& values) override;
};

/// The engine's reporting gets every event, at once.
class EngineAnalyticsAdapter : public FilteredAnalyticsAdapter {
public:
    using FilteredAnalyticsAdapter::FilteredAnalyticsAdapter;

    static std::shared_ptr<EngineAnalyticsAdapter> CreateDefault();

private:
    void Send(const IEventKey& key, const EventValues& values) override;
};

/// A second attribution service, which would get three signs of engagement. No service stands behind it, and the hub
/// does not use it.
class TenjinAnalyticsAdapter : public FilteredAnalyticsAdapter {
public:
    using FilteredAnalyticsAdapter::FilteredAnalyticsAdapter;
    explicit TenjinAnalyticsAdapter(std::set<const IEventKey*> keys);

    static std::shared_ptr<TenjinAnalyticsAdapter> CreateDefault();

private:
    void Send(const IEventKey& /*key*/, const EventValues& /*values*/) override {}
};

} // namespace Zandrix::Analytics::Adapters
