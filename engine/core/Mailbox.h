#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

/// Carries work from any thread to the main thread, which runs it in order at the start of its next frame.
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
