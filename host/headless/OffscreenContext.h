#pragma once

namespace Host {

/// An OpenGL ES 3 context that needs no display, current on this thread for as long as it lives.
class OffscreenContext {
public:
    /// Throws `std::runtime_error` when the machine has none to give.
    OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

private:
    void* display = nullptr;
    void* context = nullptr;
};

} // namespace Host
