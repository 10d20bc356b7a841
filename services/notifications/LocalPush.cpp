/*
 * Plays the part of a push service within the process. Subscribing stores a listener and queues a
 * token for it; sending queues a message for whoever is subscribed when the answer comes. Both go
 * through the same responder, and the mutex guards the listeners between callers and answers.
 */
#include "services/notifications/LocalPush.h"

#include "services/LocalId.h"

namespace Services {

void LocalPush::Send(const Message& message) {
    journal.Append("message", [&](const Engine::Writer& entry) { entry.Member("title").Set(message.title); });
    deliveries.Answer([this, message](bool succeeds) {
        if (!succeeds) {
            return;
        }
        // This walks a copy, with the mutex free again, so a listener may subscribe or unsubscribe
        // from within its callback.
        for (const auto& [subscription, listener] : Listeners()) {
            listener.onMessage(message);
        }
    });
}

int LocalPush::Subscribe(Listener listener) {
    journal.Append("subscribe");
    const std::scoped_lock lock(mutex);
    const int subscription = ++lastSubscription;
    listeners[subscription] = std::move(listener);
    // The mutex is still held here and is not recursive, so the answer must not run inside this
    // call: it locks the same mutex through Listeners().
    deliveries.Answer([this, subscription, token = LocalId(device, "push")](bool succeeds) {
        // A listener that unsubscribed before the answer came gets no token.
        if (const auto current = Listeners(); succeeds && current.contains(subscription)) {
            current.at(subscription).onToken(token);
        }
    });
    return subscription;
}

void LocalPush::Unsubscribe(int subscription) {
    const std::scoped_lock lock(mutex);
    listeners.erase(subscription);
}

std::map<int, Platform::Push::Listener> LocalPush::Listeners() const {
    const std::scoped_lock lock(mutex);
    return listeners;
}

} // namespace Services
