#pragma once

#include "engine/core/App.h"

#include <utility>

namespace Engine {

/// A callback for a service that answers on a thread of its own: from wherever it is called, `callback` runs with the
/// same arguments at the start of the main thread's next frame.
template <class Callback>
auto OnMainThread(Callback callback) {
    return [&app = App::Current(), callback = std::move(callback)](auto... answer) {
        app.Post([callback, answer...] { callback(answer...); });
    };
}

} // namespace Engine
