/*
 * Declares app services that live in the process and keep a journal instead of reaching a server.
 * Most calls only add an entry; the two that take a callback are answered through the public
 * responders, whose outcome decides what the callback hears.
 */
#pragma once

#include "platform/AppServices.h"
#include "services/Journal.h"
#include "services/Responder.h"

namespace Services {

/// Writes all that it is told to the journal "app-services".
class LocalAppServices : public Platform::AppServices {
public:
    explicit LocalAppServices(Platform::Device& device)
        : dependencies(device), tokens(device), device(device), journal(device, "app-services") {}

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetCrashReportCollectionEnabled(bool enabled) override;
    void LogEvent(const std::string& name, const Platform::EventParameters& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetAnalyticsUserId(const std::string& id) override;
    void SetCrashReportUserId(const std::string& id) override;
    void RequestInstallationToken(bool forceRefresh,
                                  std::function<void(Platform::TaskStatus, std::string)> done) override;

    // While it fails, the dependency check reports Unavailable.
    Responder dependencies;
    // While it fails, a token request ends as Faulted with an empty token.
    Responder tokens;

private:
    Platform::Device& device;
    Journal journal;
    // Counts the forced refreshes; it is never reset, so each one leads to a token name not used
    // before by this object.
    int tokenRefreshes = 0;
};

} // namespace Services
