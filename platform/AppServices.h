#pragma once

#include "platform/EventValue.h"

#include <functional>
#include <string>

namespace Platform {

/// How a request to the app-services suite ended.
enum class TaskStatus { Completed = 0, Canceled = 1, Faulted = 2 };

/// The core of the app-services suite: analytics, crash reporting and the installation's identity. Remote
/// configuration and push messages work only once its dependencies are available. Answers come on any thread.
class AppServices {
public:
    enum class DependencyStatus { Available = 0, Unavailable = 1 };

    virtual ~AppServices() = default;

    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetCrashReportCollectionEnabled(bool enabled) = 0;

    /// Parameters are texts, 64-bit integers or doubles.
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetAnalyticsUserId(const std::string& id) = 0;
    virtual void SetCrashReportUserId(const std::string& id) = 0;

    virtual void RequestInstallationToken(bool forceRefresh, std::function<void(TaskStatus, std::string)> done) = 0;
};

} // namespace Platform
