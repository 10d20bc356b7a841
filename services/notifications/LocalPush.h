#pragma once

#include "platform/Push.h"
#include "services/Journal.h"
#include "services/Responder.h"

#include <map>
#include <mutex>

namespace Services {

/// Gives each listener a token, and passes on the messages that it is handed. Its journal is "push".
class LocalPush : public Platform::Push {
public:
    explicit LocalPush(Platform::Device& device) : deliveries(device), device(device), journal(device, "push") {}

    /// As when a server sends a message.
    void Send(const Message& message);

    int Subscribe(Listener listener) override;
    void Unsubscribe(int subscription) override;

    /// While it fails, tokens and messages are lost.
    Responder deliveries;

private:
    std::map<int, Listener> Listeners() const;

    Platform::Device& device;
    Journal journal;

    mutable std::mutex mutex; ///< Guards what follows.
    std::map<int, Listener> listeners;
    int lastSubscription = 0;
};

} // namespace Services
