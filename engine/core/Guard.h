#pragma once

#include "engine/core/Ref.h"

#include <exception>
#include <utility>

namespace Engine {

/// Logs the exception as an error, with the name of `source` when there is one.
void LogException(const Object* source, const std::exception& error);

/// Runs a hook or a callback so that an exception leaving it is logged and the frame goes on.
template <class Action>
void Guarded(const Object* source, Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (const std::exception& error) {
        LogException(source, error);
    }
}

/// A callback that lapses with its owner, for a service that may answer after its caller is gone.
/// To be called on the main thread.
template <class Callback>
auto Tied(const Object& owner, Callback callback) {
    return [handle = owner.MyHandle(), callback = std::move(callback)]<class... Args>(Args&&... args) {
        if (handle.IsAlive()) {
            callback(std::forward<Args>(args)...);
        }
    };
}

} // namespace Engine
