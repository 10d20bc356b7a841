#pragma once

#include "platform/Device.h"

#include <chrono>
#include <functional>
#include <mutex>
#include <vector>

namespace Services {

/// How a local service answers: later and on the device's worker thread, as a remote one would. It can be told to
/// fail, to stall or to take its time. A service has one for each kind of request that may go wrong by itself.
/// Callable from any thread.
class Responder {
public:
    /// Takes whether the request is to succeed.
    using Reply = std::function<void(bool)>;

    explicit Responder(Platform::Device& device) : device(device) {}

    /// Runs `reply` on the worker thread, no sooner than the next frame. The app waits for it before it ends, so it
    /// may use its service.
    void Answer(Reply reply);

    // These hold for the requests that follow.
    void Fail();
    /// Requests get no answer until `Recover` or `Fail`.
    void Stall();
    void Recover();
    void SetDelay(std::chrono::milliseconds value);

private:
    enum class Mood { Working = 0, Failing = 1, Stalled = 2 };

    void SetMood(Mood value);

    Platform::Device& device;
    std::mutex mutex;
    Mood mood = Mood::Working;
    std::chrono::milliseconds delay{0};
    std::vector<Reply> stalled;
};

} // namespace Services
