/*
 * Journals each permission request, then hands back the preset answer through the responder, or a
 * denial when that fails.
 */
#include "services/notifications/LocalPermissions.h"

namespace Services {

void LocalPermissions::Request(const std::string& permission, std::function<void(Answer)> answered) {
    journal.Append("request", [&](const Engine::Writer& entry) { entry.Member("permission").Set(permission); });
    // The answer is copied now, so changing it later does not alter a request already under way.
    requests.Answer([given = answer, answered = std::move(answered)](bool succeeds) {
        answered(succeeds ? given : Answer::Denied);
    });
}

} // namespace Services
