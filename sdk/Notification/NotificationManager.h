#pragma once

#include "engine/core/Event.h"
#include "engine/core/data/Fields.h"
#include "platform/Push.h"
#include "sdk/Common/SettingsObject.h"

#include <functional>
#include <string>
#include <string_view>

namespace Zandrix::Notification {

/// Asks once for leave to show notifications, and relays what the push service sends. Its events and callbacks come
/// on the main thread.
class NotificationManager : public SettingsObject<NotificationManager> {
public:
    static constexpr std::string_view HasRequestedKey = "notification_has_requested";

    static void Describe(Engine::Fields<NotificationManager>& fields);

    void Init() override;

    bool HasRequested() const;
    /// Asks unless that was done before or the settings forbid it. `done` comes whatever the answer.
    void RequestIfNeeded(std::function<void()> done);
    void Request(std::function<void()> done);
    void RequestAndroid(std::function<void()> done);

    /// The latest push token; empty before the first.
    const std::string& RegistrationToken() const { return registrationToken; }

    Engine::Event<const std::string&> TokenReceived;
    Engine::Event<const Platform::Push::Message&> MessageReceived;

private:
    void SubscribeToPush();

    bool requestOnStartup = true;

    std::string registrationToken;
};

} // namespace Zandrix::Notification
