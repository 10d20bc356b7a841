/*
 * Sends a message to the current app's device, or to stderr while there is no app.
 */
#include "engine/core/Log.h"

#include "engine/core/App.h"

#include <cstdio>

namespace Engine::Log {

void Write(Platform::LogLevel level, std::string_view message) {
    if (App::Exists()) {
        CurrentDevice().WriteLog(level, message);
    } else {
        fmt::print(stderr, "{}\n", message);
    }
}

} // namespace Engine::Log
