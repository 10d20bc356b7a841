#pragma once

#include <functional>
#include <string>

namespace Platform {

/// What the operating system lets the app do only with the user's leave.
class Permissions {
public:
    enum class Answer { Granted = 0, Denied = 1, DeniedAndDontAskAgain = 2 };

    static constexpr const char* PostNotifications = "android.permission.POST_NOTIFICATIONS";

    virtual ~Permissions() = default;

    /// `answered` comes on any thread.
    virtual void Request(const std::string& permission, std::function<void(Answer)> answered) = 0;
};

} // namespace Platform
