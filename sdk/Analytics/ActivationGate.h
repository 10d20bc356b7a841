#pragma once

#include <deque>
#include <functional>

namespace Zandrix::Analytics {

/// Holds the calls to a service that has not started, and lets them through in the order in which they were made.
class ActivationGate {
public:
    /// Runs the action at once when the gate is open.
    void Pass(std::function<void()> action);
    /// Runs what is held. An action that throws is logged, and the others still run.
    void Open();

private:
    std::deque<std::function<void()>> held;
    bool isOpen = false;
};

} // namespace Zandrix::Analytics
