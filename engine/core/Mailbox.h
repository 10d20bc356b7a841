#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

/// Carries work from any thread to the main thread, which runs it in order in its next frame, after the fixed steps. So
/// what it makes starts as what a touch makes does: with a frame of its own before its first fixed step.
class Mailbox {
public:
    void Post(std::function<void()> action);

private:
    friend class App;

    void Deliver();

    std::mutex mutex;
    std::vector<std::function<void()>> actions;
};

} // namespace Engine
