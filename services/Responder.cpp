/*
 * Sends replies to the device's worker thread, or holds them back while stalled; a change of mood
 * sends the held ones through the same path again.
 */
#include "services/Responder.h"

#include "engine/core/Guard.h"

namespace Services {

void Responder::Answer(Reply reply) {
    const std::scoped_lock lock(mutex);
    if (mood == Mood::Stalled) {
        stalled.push_back(std::move(reply));
        return;
    }
    // The outcome is fixed here, so a later `Fail` does not touch a reply already on its way.
    device.RunInBackground(delay, [reply = std::move(reply), succeeds = mood == Mood::Working] {
        Engine::Guarded(nullptr, [&] { reply(succeeds); });
    });
}

void Responder::Fail() {
    SetMood(Mood::Failing);
}

void Responder::Stall() {
    SetMood(Mood::Stalled);
}

void Responder::Recover() {
    SetMood(Mood::Working);
}

void Responder::SetDelay(std::chrono::milliseconds value) {
    const std::scoped_lock lock(mutex);
    delay = value;
}

void Responder::SetMood(Mood value) {
    std::vector<Reply> waiting;
    {
        const std::scoped_lock lock(mutex);
        mood = value;
        waiting.swap(stalled);
    }
    // Runs after the lock is released, because `Answer` takes the same mutex. If the new mood is
    // again Stalled, the replies return to the queue.
    for (Reply& reply : waiting) {
        Answer(std::move(reply));
    }
}

} // namespace Services
