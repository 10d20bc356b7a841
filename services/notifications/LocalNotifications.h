#pragma once

#include "platform/Notifications.h"
#include "services/Journal.h"

#include <vector>

namespace Services {

/// Keeps notifications for as long as the app runs; one counts as displayed once its time has come. Its journal is
/// "notifications".
class LocalNotifications : public Platform::Notifications {
public:
    explicit LocalNotifications(Platform::Device& device) : device(device), journal(device, "notifications") {}

    /// Those scheduled and those displayed, in the order given.
    const std::vector<Notification>& Kept() const { return kept; }

    void RegisterChannel(const Channel& channel) override;
    void Schedule(const Notification& notification) override;
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override;

private:
    Platform::Device& device;
    Journal journal;
    std::vector<Notification> kept;
};

} // namespace Services
