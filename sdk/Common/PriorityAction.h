/*
 * Pairs a callback with a number that orders it, for use in a container that puts the greatest
 * element first, such as std::priority_queue.
 */
#pragma once

#include <compare>
#include <functional>
#include <utility>

namespace Zandrix {

/// An action that waits in a priority queue; the highest priority comes out first.
class PriorityAction {
public:
    PriorityAction(int priority, std::function<void()> action) : priority(priority), action(std::move(action)) {}

    static PriorityAction Create(int priority, std::function<void()> action) { return {priority, std::move(action)}; }

    int Priority() const { return priority; }
    // Changing this on an element inside a heap does not move it; take it out and insert it again.
    void SetPriority(int value) { priority = value; }
    const std::function<void()>& Action() const { return action; }
    void SetAction(std::function<void()> value) { action = std::move(value); }

    void Invoke() const {
        if (action) {
            action();
        }
    }

    // Actions of equal priority are equivalent, so a heap promises no order among them.
    std::weak_ordering operator<=>(const PriorityAction& other) const { return priority <=> other.priority; }

private:
    int priority;
    std::function<void()> action;
};

} // namespace Zandrix
