/*
 * Passes push tokens and messages on to the app and asks for Android's notification permission.
 * Init subscribes to push only once FirebaseAnalytics reports its activation, and the handlers are
 * wrapped to run on the main thread. The permission has a path of its own: RequestIfNeeded heeds a
 * stored flag, Request asks regardless, and both end in RequestAndroid, which sets the flag.
 */
#include "sdk/Notification/NotificationManager.h"

#include "engine/core/OnMainThread.h"
#include "platform/Permissions.h"
#include "sdk/Analytics/FirebaseAnalytics.h"
#include "sdk/Storages/EncryptedPrefs.h"

#include <utility>

namespace Zandrix::Notification {

using Platform::Permissions;

void NotificationManager::Describe(Engine::Fields<NotificationManager>& fields) {
    fields.Add("requestOnStartup", &NotificationManager::requestOnStartup);
}

void NotificationManager::Init() {
    if (!std::exchange(isInitialized, true)) {
        Analytics::FirebaseAnalytics::Instance().DoAfterActivated([this] { SubscribeToPush(); });
    }
}

void NotificationManager::SubscribeToPush() {
    Engine::Service<Platform::Push>().Subscribe({
        .onToken = Engine::OnMainThread([this](const std::string& token) {
            // Stored before the event is raised, so that a listener reading the token from the
            // manager finds the new one.
            registrationToken = token;
            TokenReceived.Raise(token);
        }),
        .onMessage =
            Engine::OnMainThread([this](const Platform::Push::Message& message) { MessageReceived.Raise(message); }),
    });
}

bool NotificationManager::HasRequested() const {
    // The flag tells that the question was put, not how it was answered, so a refusal also stops
    // the startup request.
    return IOUtility::EncryptedPrefs::LoadEncryptedBool(HasRequestedKey);
}

void NotificationManager::RequestIfNeeded(std::function<void()> done) {
    // `done` may be empty. It is called before this returns when there is nothing to ask, and
    // otherwise after the user's answer, so callers must cope with both orders.
    if (requestOnStartup && !HasRequested()) {
        RequestAndroid(std::move(done));
    } else if (done) {
        done();
    }
}

void NotificationManager::Request(std::function<void()> done) {
    RequestAndroid(std::move(done));
}

// The flag is saved before the platform is asked, so an app closed while the question is open does
// not repeat it at the next startup.
void NotificationManager::RequestAndroid(std::function<void()> done) {
    // The consent flow waits for `done`, so a full disk must not end the request.
    Engine::Guarded(nullptr, [] { IOUtility::EncryptedPrefs::SaveEncryptedBool(HasRequestedKey, true); });
    const auto onAnswer = [done = std::move(done)](Permissions::Answer answer) {
        if (answer == Permissions::Answer::Denied) {
            Engine::Log::Warning("[NotificationManager] Android notification permission denied: {}",
                                 Permissions::PostNotifications);
        } else if (answer == Permissions::Answer::DeniedAndDontAskAgain) {
            Engine::Log::Warning("[NotificationManager] Android notification permission denied and don't ask again: {}",
                                 Permissions::PostNotifications);
        }
        // Outside the branches above, because the caller goes on after a refusal just as after a
        // consent.
        if (done) {
            done();
        }
    };
    // The wrapper brings the answer to the main thread, so `done` runs there too.
    Engine::Service<Permissions>().Request(Permissions::PostNotifications, Engine::OnMainThread(onAnswer));
}

} // namespace Zandrix::Notification
