#pragma once

#include "engine/core/Log.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

namespace Zandrix::UI {

/// Lends out elements and reuses those given back. It owns them all.
template <class T>
class ObjectPool {
public:
    using Hook = std::function<void(T&)>;

    explicit ObjectPool(Hook onGet = {}, Hook onRelease = {})
        : onGet(std::move(onGet)), onRelease(std::move(onRelease)) {}
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    int CountAll() const { return static_cast<int>(elements.size()); }
    int CountInactive() const { return static_cast<int>(stack.size()); }
    int CountActive() const { return CountAll() - CountInactive(); }

    T& Get() {
        if (stack.empty()) {
            stack.push_back(&elements.emplace_back());
        }
        T& element = *stack.back();
        stack.pop_back();
        if (onGet) {
            onGet(element);
        }
        return element;
    }

    /// An element that is already back is refused, or it would be lent to two at once.
    void Release(T& element) {
        if (std::ranges::find(stack, &element) != stack.end()) {
            Engine::Log::Error("Internal error. Trying to destroy object that is already released to pool.");
            return;
        }
        if (onRelease) {
            onRelease(element);
        }
        stack.push_back(&element);
    }

private:
    std::deque<T> elements;
    std::vector<T*> stack; ///< The released ones.
    Hook onGet;
    Hook onRelease;
};

} // namespace Zandrix::UI
