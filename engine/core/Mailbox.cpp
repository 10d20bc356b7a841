/*
 * Collects actions under a lock and runs them later, a batch at a time.
 */
#include "engine/core/Mailbox.h"

#include "engine/core/Guard.h"

namespace Engine {

void Mailbox::Post(std::function<void()> action) {
    if (action) {
        const std::scoped_lock lock(mutex);
        actions.push_back(std::move(action));
    }
}

void Mailbox::Deliver() {
    std::vector<std::function<void()>> batch;
    {
        const std::scoped_lock lock(mutex);
        // Swapped out so that the lock is free while actions run: one may call Post, and what it
        // posts waits for the next Deliver.
        batch.swap(actions);
    }
    for (const auto& action : batch) {
        Guarded(nullptr, action);
    }
}

} // namespace Engine
