/*
 * Runs delayed jobs on one thread against a clock that moves only in Advance(). The mutex guards
 * the jobs, the clock and isBusy, and one condition variable tells the thread of due jobs and
 * waiting callers of finished ones.
 */
#include "host/Worker.h"

#include "engine/core/Guard.h"

namespace Host {

void Worker::Add(Duration delay, std::function<void()> job) {
    const std::scoped_lock lock(mutex);
    jobs.emplace(now + std::max(delay, Duration{0}), std::move(job));
}

void Worker::Advance(Duration time) {
    const std::scoped_lock lock(mutex);
    now += time;
    if (IsJobDue()) {
        changed.notify_all();
    }
}

void Worker::Wait() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !isBusy && !IsJobDue(); });
}

void Worker::Cancel() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !isBusy; });
    const auto dropped = std::exchange(jobs, {});
    // Unlocked before dropped is destroyed, so that what the jobs captured is not destroyed under
    // the mutex.
    lock.unlock();
}

void Worker::Serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // After a stop request the wait returns whether a job is due, so jobs already due still run
    // before the thread ends.
    while (changed.wait(lock, stop, [this] { return IsJobDue(); })) {
        auto job = std::move(jobs.extract(jobs.begin()).mapped());
        isBusy = true;
        lock.unlock();
        Engine::Guarded(nullptr, std::exchange(job, nullptr));
        lock.lock();
        isBusy = false;
        changed.notify_all();
    }
}

} // namespace Host
