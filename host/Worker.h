#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace Host {

/// One thread that runs jobs in the order in which they fall due. Its clock is moved by the host, once a frame.
class Worker {
public:
    using Duration = std::chrono::nanoseconds;

    /// The job starts at the first `Advance` by which `delay` has passed. Callable from any thread.
    void Add(Duration delay, std::function<void()> job);
    void Advance(Duration time);
    /// Returns when no job is due or running.
    void Wait();
    /// Drops the jobs that wait, and returns when none is running.
    void Cancel();

private:
    void Serve(const std::stop_token& stop);
    bool IsJobDue() const { return !jobs.empty() && jobs.begin()->first < now; }

    std::mutex mutex;
    std::condition_variable_any changed;
    std::multimap<Duration, std::function<void()>> jobs;
    Duration now{0};
    bool isBusy = false;
    std::jthread thread{[this](const std::stop_token& stop) { Serve(stop); }};
};

} // namespace Host
