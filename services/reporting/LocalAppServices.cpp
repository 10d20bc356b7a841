/*
 * Stands in for the app's analytics, crash reporting and installation services by writing calls to
 * a journal. The settings and events end there. The dependency check and the token request also
 * answer their caller, each through a responder of its own, so that one can fail while the other
 * succeeds.
 */
#include "services/reporting/LocalAppServices.h"

#include "services/LocalId.h"
#include "services/reporting/EventEntry.h"

#include <fmt/core.h>

namespace Services {

using Platform::TaskStatus;

void LocalAppServices::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    journal.Append("checkDependencies");
    // The callback runs on success and on failure alike; only the status differs.
    dependencies.Answer([done = std::move(done)](bool succeeds) {
        done(succeeds ? DependencyStatus::Available : DependencyStatus::Unavailable);
    });
}

void LocalAppServices::SetAnalyticsCollectionEnabled(bool enabled) {
    journal.Append("analyticsCollection", [&](const Engine::Writer& entry) { entry.Member("enabled").Set(enabled); });
}

void LocalAppServices::SetCrashReportCollectionEnabled(bool enabled) {
    journal.Append("crashCollection", [&](const Engine::Writer& entry) { entry.Member("enabled").Set(enabled); });
}

void LocalAppServices::LogEvent(const std::string& name, const Platform::EventParameters& parameters) {
    journal.Append("event", [&](const Engine::Writer& entry) { WriteEvent(entry, name, parameters); });
}

void LocalAppServices::SetUserProperty(const std::string& name, const std::string& value) {
    journal.Append("userProperty", [&](const Engine::Writer& entry) {
        entry.Member("property").Set(name);
        entry.Member("value").Set(value);
    });
}

void LocalAppServices::SetAnalyticsUserId(const std::string& id) {
    journal.Append("analyticsUserId", [&](const Engine::Writer& entry) { entry.Member("id").Set(id); });
}

void LocalAppServices::SetCrashReportUserId(const std::string& id) {
    journal.Append("crashUserId", [&](const Engine::Writer& entry) { entry.Member("id").Set(id); });
}

void LocalAppServices::RequestInstallationToken(bool forceRefresh, std::function<void(TaskStatus, std::string)> done) {
    journal.Append("requestToken");
    // The count is part of the name that the token is made from. Without a forced refresh the name
    // is "installation-0"; the first forced one makes it "installation-1", and later unforced
    // requests keep that. The count rises even if the answer then fails.
    tokenRefreshes += forceRefresh ? 1 : 0;
    const std::string token = LocalId(device, fmt::format("installation-{}", tokenRefreshes));
    // The token is settled before the answer, so a refresh requested in the meantime does not
    // change what this caller receives.
    tokens.Answer([token, done = std::move(done)](bool succeeds) {
        succeeds ? done(TaskStatus::Completed, token) : done(TaskStatus::Faulted, {});
    });
}

} // namespace Services
