#include "sdk/Analytics/ActivationGate.h"

#include "engine/core/Guard.h"

namespace Zandrix::Analytics {

void ActivationGate::Pass(std::function<void()> action) {
    if (isOpen) {
        action();
    } else {
        held.push_back(std::move(action));
    }
}

void ActivationGate::Open() {
    // It counts as open only when nothing is held, so that a call made meanwhile overtakes none.
    while (!held.empty()) {
        const std::function<void()> action = std::move(held.front());
        held.pop_front();
        Engine::Guarded(nullptr, action);
    }
    isOpen = true;
}

} // namespace Zandrix::Analytics
